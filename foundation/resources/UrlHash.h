// The 32-bit string hash that names the URL picture cache files. It works on the text's UTF-16
// units, so a URL keeps its cache file whatever produced the text, and it is fixed: cache files
// outlive the process, so this function must never change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QPlugin::Update {

// Two accumulators seeded with 5381 take the units alternately (h = h * 33 ^ unit), stopping at
// a unit of value 0; the result is h1 + h2 * 1566083941 read as a signed 32-bit number.
std::int32_t UrlHash(std::u16string_view units);
// The same over the UTF-16 form of a UTF-8 text (invalid bytes count as U+FFFD).
std::int32_t UrlHash(std::string_view utf8);
std::u16string Utf8ToUtf16(std::string_view utf8);

}  // namespace QPlugin::Update
