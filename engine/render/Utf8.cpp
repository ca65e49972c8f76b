// UTF-8 decoding for layout.
#include "engine/render/Utf8.h"

namespace engine::render {

// Needs pos inside the text. Each path moves pos forward by at least one, which the callers' loops
// rely on to end.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(pos);
  if (c < 0x80) {
    ++pos;
    return c;
  }
  // The lead byte's top bits give the number of bytes that follow; a stray continuation byte gives
  // -1.
  int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
  for (int i = 1; i <= extra; ++i) {
    unsigned char cc = byte(pos + i);
    if ((cc & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh next
      // time.
      ++pos;
      return 0xFFFD;
    }
    // Each following byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    cp = (cp << 6) | (cc & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

bool IsWideBreakable(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||    // CJK radicals, kana, ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||    // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width forms
         (cp >= 0x1F300 && cp <= 0x1FAFF) ||  // emoji
         (cp >= 0x20000 && cp <= 0x2FFFF);    // ideograph extensions
}

}  // namespace engine::render
