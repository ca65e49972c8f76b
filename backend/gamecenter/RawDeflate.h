// Raw DEFLATE streams (RFC 1951: no zlib or gzip wrapper), the game centre's body encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace QPlugin::QGameCenter {

std::string RawDeflate(std::string_view data);
// None when the stream is damaged, ends early, has bytes after its end, or would inflate to
// more than `maxBytes`.
std::optional<std::string> RawInflate(std::string_view data, size_t maxBytes);

}  // namespace QPlugin::QGameCenter
