/*
 * Turns bytes of several Unicode encodings into valid UTF-8. DecodeFileText picks a decoder from
 * the leading mark and skips that mark. The UTF-16 and UTF-32 decoders assemble code points and
 * share one UTF-8 writer, while the UTF-8 decoder copies valid sequences unchanged. Malformed
 * input never fails; it yields replacement characters.
 */
#include "foundation/security/TextCodec.h"

namespace QPlugin::Security::TextCodec {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Puts six bits in each continuation byte and the rest in the lead byte: U+20AC becomes E2 82 AC.
// Surrogates and values above U+10FFFF have no UTF-8 form and are replaced.
void AppendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    out += kReplacement;
  } else if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string DecodeUtf16(const std::uint8_t* p, size_t size, bool big) {
  std::string out;
  auto unit = [&](size_t i) -> std::uint32_t {
    return big ? (p[i] << 8) | p[i + 1] : p[i] | (p[i + 1] << 8);
  };
  size_t i = 0;
  for (; i + 2 <= size; i += 2) {
    std::uint32_t u = unit(i);
    // A pair needs four bytes left, so a high surrogate at the very end is handled as a lone one.
    if (u >= 0xD800 && u <= 0xDBFF && i + 4 <= size) {
      const std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The extra step below skips
        // the low half.
        AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    AppendCodePoint(out, u);  // a lone surrogate becomes U+FFFD
  }
  // An odd byte left at the end counts as one broken character.
  if (i < size) out += kReplacement;
  return out;
}

std::string DecodeUtf32(const std::uint8_t* p, size_t size, bool big) {
  std::string out;
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    // The top byte is widened to unsigned first, because shifting a promoted int by 24 could reach
    // its sign bit.
    const std::uint32_t cp =
        big ? (std::uint32_t(p[i]) << 24) | (p[i + 1] << 16) | (p[i + 2] << 8) | p[i + 3]
            : p[i] | (p[i + 1] << 8) | (p[i + 2] << 16) | (std::uint32_t(p[i + 3]) << 24);
    AppendCodePoint(out, cp);
  }
  if (i < size) out += kReplacement;
  return out;
}

}  // namespace

std::string DecodeUtf8(const std::uint8_t* p, size_t size) {
  std::string out;
  out.reserve(size);
  size_t i = 0;
  while (i < size) {
    const std::uint8_t b = p[i];
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    int need = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      if (b == 0xE0) lo = 0xA0;  // no overlong forms
      if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
      // Stray continuation bytes, C0, C1 and anything above F4 can't start a sequence, so each is
      // replaced alone.
      out += kReplacement;
      ++i;
      continue;
    }
    // Take the longest valid prefix; one U+FFFD replaces a truncated sequence.
    size_t j = i + 1;
    int got = 0;
    while (got < need && j < size) {
      const std::uint8_t c = p[j];
      const bool ok = got == 0 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
      if (!ok) break;
      ++j;
      ++got;
    }
    if (got == need) {
      out.append(reinterpret_cast<const char*>(p + i), j - i);
    } else {
      out += kReplacement;
    }
    // Resumes at the byte that broke the sequence, so it isn't lost: E2 82 41 gives one U+FFFD and
    // then "A".
    i = j;
  }
  return out;
}

std::string DecodeFileText(const Bytes& data) {
  const std::uint8_t* p = data.data();
  const size_t n = data.size();
  // Must come before the UTF-16 test, since the little-endian UTF-32 mark begins with the UTF-16
  // one, FF FE.
  if (n >= 4 && p[0] == 0xFF && p[1] == 0xFE && p[2] == 0 && p[3] == 0)
    return DecodeUtf32(p + 4, n - 4, false);
  if (n >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF)
    return DecodeUtf32(p + 4, n - 4, true);
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return DecodeUtf8(p + 3, n - 3);
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) return DecodeUtf16(p + 2, n - 2, false);
  if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) return DecodeUtf16(p + 2, n - 2, true);
  return DecodeUtf8(p, n);
}

}  // namespace QPlugin::Security::TextCodec
