// The cache-file hash over UTF-16 units, and the UTF-8 to UTF-16 conversion it needs.
#include "foundation/resources/UrlHash.h"

namespace QPlugin::Update {

// Turns UTF-8 text into UTF-16 units and folds these into one 32-bit number, units at even
// positions into h1 and odd ones into h2. Malformed input never fails; it becomes U+FFFD, so every
// text has a hash.
std::int32_t UrlHash(std::u16string_view units) {
  std::uint32_t h1 = 5381;
  std::uint32_t h2 = 5381;
  for (size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    if (unit == 0) break;
    std::uint32_t& h = (i % 2 == 0) ? h1 : h2;
    // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined. For "a", h1
    // becomes 177573 ^ 97 = 177604 and h2 stays 5381.
    h = (h * 33u) ^ unit;
  }
  return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t UrlHash(std::string_view utf8) {
  return UrlHash(Utf8ToUtf16(utf8));
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  // The bounds test comes first, so a sequence cut off by the end of the text is never read past
  // it.
  const auto cont = [&](size_t at) {
    return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
  };
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // These defaults stand for a bad byte: one U+FFFD, then decoding resumes at the next byte.
    std::uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
      cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
      len = 2;
      // Overlong forms are refused: C0 80 would otherwise decode to 0 and end the hash early.
      if (cp < 0x80) cp = 0xFFFD;
    } else if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
      cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
      len = 3;
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
           (s[i + 3] & 0x3Fu);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, which gives the pair D83D DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

}  // namespace QPlugin::Update
