// Lookups, line-break placeholders and script tests over UTF-8.
#include "foundation/localization/LocalizedUtil.h"

#include "foundation/localization/LocalizedDict.h"

namespace {

// Scans left to right without overlap and never looks again at what it has put in: "a$$$$b" with
// "$$$" gives "a", the replacement, then "$b". `from` must not be empty, since an empty match
// would leave i where it is and the loop would not end.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (true) {
    size_t at = s.find(from, i);
    if (at == std::string_view::npos) break;
    out.append(s.substr(i, at - i));
    out.append(to);
    i = at + from.size();
  }
  out.append(s.substr(i));
  return out;
}

// Calls `fn(code point)` for each UTF-8 character until it returns true; invalid bytes are skipped.
template <class Fn>
bool AnyCodePoint(std::string_view s, Fn fn) {
  // The lead byte alone picks the length. E4 B8 AD gives (4 << 12) | (0x38 << 6) | 0x2D = U+4E2D.
  // A sequence cut off by the end of the text falls through to U+FFFD and moves on by one byte, so
  // nothing is read past the end.
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    size_t len = 1;
    if (c >= 0xE0 && c < 0xF0 && i + 2 < s.size()) {
      cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
      len = 3;
    } else if (c >= 0xC0 && c < 0xE0 && i + 1 < s.size()) {
      cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
      len = 2;
    } else if (c >= 0xF0 && i + 3 < s.size()) {
      cp = 0x10000;  // outside both ranges
      len = 4;
    } else if (c >= 0x80) {
      cp = 0xFFFD;
    }
    if (fn(cp)) return true;
    i += len;
  }
  return false;
}

// Both ends count. Chinese punctuation such as U+3002 lies below the range and does not match.
bool IsChinese(char32_t cp) {
  return cp >= 0x4E00 && cp <= 0x9FA5;
}
bool IsLatin(char32_t cp) {
  return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

}  // namespace

std::string LocalizedUtil::T(std::string_view str) {
  return LocalizedDict::Ins().Localized(str);
}

std::string LocalizedUtil::T(std::string_view str,
                             std::span<const QPlugin::Localization::FormatArg> args) {
  return LocalizedDict::Ins().Localized(str, args);
}

std::string LocalizedUtil::RecoverNewLine(std::string_view str) {
  return ReplaceAll(str, NEWLINE_PLACEHOLDER, "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view str) {
  // The pair goes first; otherwise one "\r\n" would turn into two placeholders. RecoverNewLine
  // gives "\r\n" for each of them, so a lone "\n" does not survive the round trip as it was.
  std::string s = ReplaceAll(str, "\r\n", NEWLINE_PLACEHOLDER);
  s = ReplaceAll(s, "\r", NEWLINE_PLACEHOLDER);
  return ReplaceAll(s, "\n", NEWLINE_PLACEHOLDER);
}

bool LocalizedUtil::ContainChinese(std::string_view str) {
  return AnyCodePoint(str, IsChinese);
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view str) {
  return AnyCodePoint(str, [](char32_t cp) { return IsChinese(cp) || IsLatin(cp); });
}
