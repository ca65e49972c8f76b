// Byte-level text helpers shared by the file, URL and header code of this folder. ASCII only
// on purpose: paths, header names and URLs are compared and escaped byte by byte, never by
// locale.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

// Appends `c` as "%XX" (upper-case hex digits).
inline void AppendPercentEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace engine
