// The file forms of DESUtil: text files hold Base64 cipher text as UTF-8 without a byte-order
// mark (reads honour one); byte files hold the raw cipher bytes. Writes replace the file
// atomically. Failures throw (FileError, CryptoError, FormatError).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security {

class DESFileUtil {
 public:
  static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                           std::string_view key, std::string_view iv);
  static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                 std::string_view iv);
  static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                            std::string_view key, std::string_view iv);
  static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                            std::string_view iv);

  static void DefaultWrite(const std::filesystem::path& path, std::string_view text);
  static std::string DefaultRead(const std::filesystem::path& path);
  // Enciphers the plain text file at `path` into `target`, and back.
  static void DefaultEncrypt(const std::filesystem::path& path,
                             const std::filesystem::path& target);
  static void DefaultDecrypt(const std::filesystem::path& path,
                             const std::filesystem::path& target);
};

}  // namespace QPlugin::Security
