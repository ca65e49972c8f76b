// MD5 digests as 32 lower-case hexadecimal digits, of texts (their UTF-8 bytes), bytes and
// files, and the case-blind comparison used to check a digest received in either case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security {

class MD5Util {
 public:
  static std::string GetMD5(std::string_view text);
  static std::string GetMD5(const Bytes& bytes);
  // Hashes the whole file in chunks; throws FileError when it cannot be read.
  static std::string GetMD5ForFile(const std::filesystem::path& filePath);
  // Ordinal equality ignoring ASCII letter case; two absent texts are equal.
  static bool EqualIgnoreCase(std::optional<std::string_view> thiz,
                              std::optional<std::string_view> other);
};

}  // namespace QPlugin::Security
