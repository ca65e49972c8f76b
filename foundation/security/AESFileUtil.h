// The file forms of AESUtil: files hold the Base64 cipher text as UTF-8 without a byte-order
// mark; text reads honour a byte-order mark. Writes replace the file atomically. Failures
// throw (FileError, CryptoError, FormatError).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security {

class AESFileUtil {
 public:
  static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                           std::string_view key, std::string_view iv);
  static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                 std::string_view iv);
  static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                            std::string_view key, std::string_view iv);
  static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                            std::string_view iv);
};

}  // namespace QPlugin::Security
