// Locale-independent number text: std::to_chars / std::from_chars only, never printf or
// streams, so a decimal-comma locale cannot change what is written or read.
#include "foundation/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "foundation/json/NumberScan.h"

namespace QPlugin::Data::Json::NumberText {

namespace {

// Formats v with at most `precision` significant digits, fixed-point when the decimal
// exponent is in (-5, precision), else d.dddE+XX; trailing fraction zeros dropped.
// A raw output position with the few std::string operations the formatter uses.
struct CharSink {
  char* p;
  void operator+=(char c) { *p++ = c; }
  void operator+=(const char* s) {
    while (*s) *p++ = *s++;
  }
  void append(const char* s, size_t n) {
    std::memcpy(p, s, n);
    p += n;
  }
  void append(size_t n, char c) {
    std::memset(p, c, n);
    p += n;
  }
  template <class It>
  void append(It b, It e) {
    while (b != e) *p++ = *b++;
  }
};

template <class Out, class F>
void AppendGeneral(Out& out, F v, int precision) {
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return;
  }
  if (v == 0) {
    out += std::signbit(v) ? "-0" : "0";
    return;
  }
  char buf[64];
  // For a normal double the shortest text that reads back as v is cheap to make, and when it
  // has at most 15 digits, rounding v to 15 digits gives exactly those digits (v lies within
  // half an ulp, 1.1e-16, of it; the 15-digit grid is at least 1e-15 apart). A float's ulp is
  // too coarse for that argument at 7 digits, so floats always take the exact conversion.
  std::to_chars_result res{buf, std::errc()};
  bool done = false;
  if constexpr (sizeof(F) == sizeof(double)) {
    if (std::fabs(v) >= std::numeric_limits<F>::min()) {
      res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
      int digits = 0;
      for (const char* q = buf; q < res.ptr && *q != 'e'; ++q) digits += (*q >= '0' && *q <= '9');
      done = digits <= precision;
    }
  }
  if (!done) {
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
  }
  const char* p = buf;
  const char* end = res.ptr;
  if (*p == '-') {
    out += '-';
    ++p;
  }
  // Mantissa digits (without the point) and the exponent.
  char digits[40];
  int nd = 0;
  while (p < end && *p != 'e') {
    if (*p != '.') digits[nd++] = *p;
    ++p;
  }
  int exp = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp);
  while (nd > 1 && digits[nd - 1] == '0') --nd;

  if (exp > -5 && exp < precision) {
    if (exp >= 0) {
      int intDigits = exp + 1;
      for (int i = 0; i < intDigits; ++i) out += i < nd ? digits[i] : '0';
      if (nd > intDigits) {
        out += '.';
        out.append(digits + intDigits, static_cast<size_t>(nd - intDigits));
      }
    } else {
      out += "0.";
      out.append(static_cast<size_t>(-exp - 1), '0');
      out.append(digits, static_cast<size_t>(nd));
    }
  } else {
    out += digits[0];
    if (nd > 1) {
      out += '.';
      out.append(digits + 1, static_cast<size_t>(nd - 1));
    }
    out += 'E';
    out += exp < 0 ? '-' : '+';
    int a = exp < 0 ? -exp : exp;
    if (a < 10) out += '0';
    char eb[8];
    auto er = std::to_chars(eb, eb + sizeof eb, a);
    out.append(eb, er.ptr);
  }
}

template <class Out, class I>
void AppendInt(Out& out, I v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

template <class F>
char* WriteJsonFloat(char* p, F v, int precision) {
  CharSink out{p};
  if (!std::isfinite(v)) {
    out += "null";
    return out.p;
  }
  AppendGeneral(out, v, precision);
  bool plain = true;
  for (const char* q = p; q < out.p; ++q) plain = plain && *q != '.' && *q != 'E';
  if (plain) out += ".0";
  return out.p;
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  I v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Floating text: white space, a sign, digits with ',' group separators before the point, an
// optional fraction and exponent; also "Infinity", "-Infinity" and "NaN".
template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  std::string_view s = Trim(text);
  bool neg = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s == "Infinity") {
    return neg ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  }
  if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
  std::string clean;
  clean.reserve(s.size() + 1);
  if (neg) clean += '-';
  bool inInteger = true;
  bool anyDigit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      clean += c;
    } else if (c == ',' && inInteger) {
      continue;
    } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
      inInteger = false;
      clean += c;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  auto v = NumberScan::ParseFloating<F>(clean);
  if (!v) return std::nullopt;
  return *v;
}

}  // namespace

std::string General(int32_t v) {
  std::string s;
  AppendInt(s, v);
  return s;
}
std::string General(int64_t v) {
  std::string s;
  AppendInt(s, v);
  return s;
}
std::string General(float v) {
  std::string s;
  AppendGeneral(s, v, 7);
  return s;
}
std::string General(double v) {
  std::string s;
  AppendGeneral(s, v, 15);
  return s;
}

char* WriteJson(char* p, int32_t v) {
  return std::to_chars(p, p + kMaxJsonNumber, v).ptr;
}
char* WriteJson(char* p, int64_t v) {
  return std::to_chars(p, p + kMaxJsonNumber, v).ptr;
}
char* WriteJson(char* p, float v) {
  return WriteJsonFloat(p, v, 7);
}
char* WriteJson(char* p, double v) {
  return WriteJsonFloat(p, v, 15);
}

namespace {
template <class T>
void AppendJsonOf(std::string& out, T v) {
  char buf[kMaxJsonNumber];
  out.append(buf, WriteJson(buf, v));
}
}  // namespace

void AppendJson(std::string& out, int32_t v) {
  AppendJsonOf(out, v);
}
void AppendJson(std::string& out, int64_t v) {
  AppendJsonOf(out, v);
}
void AppendJson(std::string& out, float v) {
  AppendJsonOf(out, v);
}
void AppendJson(std::string& out, double v) {
  AppendJsonOf(out, v);
}

std::optional<int32_t> ParseInt(std::string_view text) {
  return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
  return ParseInteger<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseFloating<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  std::string_view s = Trim(text);
  auto eq = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char c = a[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != b[i]) return false;
    }
    return true;
  };
  if (eq(s, "true")) return true;
  if (eq(s, "false")) return false;
  return std::nullopt;
}

}  // namespace QPlugin::Data::Json::NumberText
