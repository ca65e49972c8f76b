// Base64 of RFC 4648, standard alphabet, "=" padding, no line breaks when encoding. Decoding
// skips ASCII white space and is otherwise strict: it throws FormatError for any other
// character, a length that is not a whole number of groups, or misplaced padding.
#pragma once

#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security::Base64 {

std::string Encode(const std::uint8_t* data, size_t size);
inline std::string Encode(const Bytes& data) {
  return Encode(data.data(), data.size());
}
Bytes Decode(std::string_view text);

}  // namespace QPlugin::Security::Base64
