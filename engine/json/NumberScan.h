// Internal: exact decimal-to-binary parsing of floating text (std::from_chars), telling an
// underflow (reads as a signed 0) from an overflow (no value). Shared by the reader and by the
// lenient string readers.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace QPlugin::Data::Json::NumberScan {

enum class Range { Ok, Underflow, Overflow, Bad };

// True when the magnitude of the decimal text is below 1 (the text's decimal exponent is
// negative); used only to classify out-of-range results, so the text is known to be well formed.
inline bool MagnitudeBelowOne(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  long long pos = 0;  // decimal exponent of the first significant digit, before the 'e' part
  bool seen = false;
  long long intDigits = 0;
  long long leadingFracZeros = 0;
  bool inFrac = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    char c = s[i];
    if (c == '.') {
      inFrac = true;
      continue;
    }
    if (!seen && c == '0') {
      if (inFrac) ++leadingFracZeros;
      continue;
    }
    if (!seen) seen = true;
    if (!inFrac) ++intDigits;
  }
  if (!seen) return true;
  pos = intDigits > 0 ? intDigits - 1 : -(leadingFracZeros + 1);
  long long e = 0;
  if (i < s.size()) {
    ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    for (; i < s.size(); ++i) {
      if (e < 100000000) e = e * 10 + (s[i] - '0');
    }
    if (neg) e = -e;
  }
  return pos + e < 0;
}

template <class F>
Range ParseFloatingRange(std::string_view s, F& out) {
  F v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (r.ptr != s.data() + s.size() || r.ec == std::errc::invalid_argument) return Range::Bad;
  if (r.ec == std::errc::result_out_of_range) {
    if (MagnitudeBelowOne(s)) {
      out = (!s.empty() && s[0] == '-') ? -F(0) : F(0);
      return Range::Underflow;
    }
    return Range::Overflow;
  }
  out = v;
  return Range::Ok;
}

template <class F>
std::optional<F> ParseFloating(std::string_view s) {
  F v{};
  Range r = ParseFloatingRange(s, v);
  if (r == Range::Ok || r == Range::Underflow) return v;
  return std::nullopt;
}

}  // namespace QPlugin::Data::Json::NumberScan
