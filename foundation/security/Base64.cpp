#include "foundation/security/Base64.h"

#include <array>

namespace QPlugin::Security::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr auto kTable = MakeTable();

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string Encode(const std::uint8_t* data, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (size - i == 1) {
    const std::uint32_t v = data[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (size - i == 2) {
    const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

Bytes Decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int count = 0;    // characters in the current group, padding included
  int padding = 0;  // "=" seen so far; only the last group may have them
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // "=" may fill only the third and fourth places of a group.
      if (count < 2) throw FormatError("Base64: misplaced padding");
      ++padding;
      group <<= 6;
    } else {
      const int v = kTable[static_cast<unsigned char>(c)];
      if (v < 0) throw FormatError("Base64: invalid character");
      if (padding > 0) throw FormatError("Base64: data after padding");
      group = (group << 6) | static_cast<std::uint32_t>(v);
    }
    if (++count == 4) {
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
      if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
      count = 0;
      group = 0;
      // After a padded group nothing but white space may follow: another "=" finds count 0
      // and a character finds padding set, and both throw.
    }
  }
  if (count != 0) throw FormatError("Base64: length is not a multiple of 4");
  return out;
}

}  // namespace QPlugin::Security::Base64
