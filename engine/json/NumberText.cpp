// Locale-independent number text: std::to_chars / std::from_chars only, never printf or
// streams, so a decimal-comma locale cannot change what is written or read.
#include "engine/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/json/NumberScan.h"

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

// The JSON text of a float from 1e-6 up to 1e7 (the everyday ones), as AppendGeneral at 7
// digits plus ".0", without the exact conversion: there a float times the power of ten that
// brings it to seven integer digits is exact in a double (24 + 28 bits), so rounding that
// product to an integer (half to even, as the exact conversion rounds) gives the same digits.
// Returns null when v is outside that range.
char* WriteFloatFast(char* p, float v) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5,  1e6,
                                      1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
  double a = std::fabs(static_cast<double>(v));
  if (!(a >= 1e-6 && a < 1e7)) return nullptr;
  // Decimal exponent e of a: 10^e <= a < 10^(e+1), found with the exact product below.
  int e = 6;
  while (e > -6 && a < kPow10[e + 6] * 1e-6) --e;  // a first guess; corrected exactly below
  double x = a * kPow10[6 - e];
  while (x < 1e6) {
    if (6 - e >= 12) return nullptr;
    --e;
    x = a * kPow10[6 - e];
  }
  while (x >= 1e7) {
    if (e >= 6) return nullptr;
    ++e;
    x = a * kPow10[6 - e];
  }
  if (6 - e > 12) return nullptr;
  auto d = static_cast<uint32_t>(std::nearbyint(x));
  if (d >= 10000000u) {
    d /= 10;
    ++e;
  }
  char digits[8];
  for (int i = 6; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + d % 10);
    d /= 10;
  }
  int nd = 7;
  while (nd > 1 && digits[nd - 1] == '0') --nd;
  char* out = p;
  if (v < 0) *out++ = '-';
  if (e > -5 && e < 7) {
    if (e >= 0) {
      int intDigits = e + 1;
      for (int i = 0; i < intDigits; ++i) *out++ = i < nd ? digits[i] : '0';
      *out++ = '.';
      if (nd > intDigits) {
        std::memcpy(out, digits + intDigits, static_cast<size_t>(nd - intDigits));
        out += nd - intDigits;
      } else {
        *out++ = '0';
      }
    } else {
      *out++ = '0';
      *out++ = '.';
      for (int i = 0; i < -e - 1; ++i) *out++ = '0';
      std::memcpy(out, digits, static_cast<size_t>(nd));
      out += nd;
    }
  } else {
    *out++ = digits[0];
    if (nd > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, static_cast<size_t>(nd - 1));
      out += nd - 1;
    }
    int ae = e < 0 ? -e : e;
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    *out++ = static_cast<char>('0' + ae / 10);
    *out++ = static_cast<char>('0' + ae % 10);
  }
  return out;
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
  if (char* end = WriteFloatFast(p, v)) return end;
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
