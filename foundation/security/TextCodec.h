// Bytes to text as the cipher utilities need it: UTF-8 decoding that replaces every invalid
// sequence by U+FFFD (so a wrong key yields odd text, never broken UTF-8), and the reading of
// a text file by its byte-order mark (UTF-8, UTF-16 or UTF-32), else as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security::TextCodec {

std::string DecodeUtf8(const std::uint8_t* data, size_t size);
inline std::string DecodeUtf8(const Bytes& data) {
  return DecodeUtf8(data.data(), data.size());
}
std::string DecodeFileText(const Bytes& data);

inline Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace QPlugin::Security::TextCodec
