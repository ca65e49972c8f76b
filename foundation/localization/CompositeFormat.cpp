// The composite-format parser and the invariant number forms.
#include "foundation/localization/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace QPlugin::Localization {

namespace {

std::string Shortest(double v, bool asFloat) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = asFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                     : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string Fixed(double v, int decimals) {
  if (std::isnan(v) || std::isinf(v)) return Shortest(v, false);
  // to_chars: the invariant form whatever the process locale (printf would follow it).
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return Shortest(v, false);
  std::string s(buf, res.ptr);
  if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-')
    s.erase(0, 1);  // "-0.00"
  return s;
}

std::string Grouped(std::string fixed) {
  const size_t start = (!fixed.empty() && fixed.front() == '-') ? 1 : 0;
  size_t end = fixed.find('.');
  if (end == std::string::npos) end = fixed.size();
  for (size_t i = end; i > start + 3; i -= 3) fixed.insert(i - 3, ",");
  return fixed;
}

// "D3" → ('D', 3); "" → (0, -1); a precision that is not digits → (letter, -2).
std::pair<char, int> ParsePattern(std::string_view pattern) {
  if (pattern.empty()) return {0, -1};
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern.front())));
  if (pattern.size() == 1) return {letter, -1};
  int precision = 0;
  auto [p, ec] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), precision);
  if (ec != std::errc() || p != pattern.data() + pattern.size() || precision > 99)
    return {letter, -2};
  return {letter, precision};
}

}  // namespace

std::string FormatArg::Format(std::string_view pattern) const {
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  const auto [letter, precision] = ParsePattern(pattern);
  if (const auto* i = std::get_if<std::int64_t>(&value_)) {
    const std::int64_t v = *i;
    switch (precision == -2 ? 0 : letter) {
      case 'D': {
        const unsigned long long magnitude =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        std::string digits = std::to_string(magnitude);
        if (precision > 0 && static_cast<int>(digits.size()) < precision)
          digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return v < 0 ? "-" + digits : digits;
      }
      case 'N':
        return Grouped(Fixed(static_cast<double>(v), precision < 0 ? 2 : precision));
      case 'F':
        return Fixed(static_cast<double>(v), precision < 0 ? 2 : precision);
      default:
        return std::to_string(v);
    }
  }
  const double v = std::get<double>(value_);
  switch (precision == -2 ? 0 : letter) {
    case 'N':
      return Grouped(Fixed(v, precision < 0 ? 2 : precision));
    case 'F':
      return Fixed(v, precision < 0 ? 2 : precision);
    default:
      return Shortest(v, isFloat_);
  }
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw FormatError("unmatched '}' at " + std::to_string(i));
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) throw FormatError("unclosed '{' at " + std::to_string(i));
    std::string_view item = format.substr(i + 1, close - i - 1);
    if (item.find('{') != std::string_view::npos)
      throw FormatError("'{' inside an item at " + std::to_string(i));
    std::string_view pattern;
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
      pattern = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view w = item.substr(comma + 1);
      while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
      while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
      auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
      if (w.empty() || ec != std::errc() || p != w.data() + w.size() || width > 1000 ||
          width < -1000)
        throw FormatError("bad alignment in item at " + std::to_string(i));
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    size_t index = 0;
    auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    if (item.empty() || ec != std::errc() || p != item.data() + item.size())
      throw FormatError("bad index in item at " + std::to_string(i));
    if (index >= args.size())
      throw FormatError("index " + std::to_string(index) + " beyond the " +
                        std::to_string(args.size()) + " argument(s)");
    std::string text = args[index].Format(pattern);
    const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
    if (text.size() < pad) {
      if (width > 0)
        text.insert(0, pad - text.size(), ' ');
      else
        text.append(pad - text.size(), ' ');
    }
    out += text;
    i = close + 1;
  }
  return out;
}

}  // namespace QPlugin::Localization
