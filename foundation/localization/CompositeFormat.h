// Composite formatting of texts: "{0}" is the first argument, "{1,5}" the second right-aligned
// in 5 characters ("{1,-5}" left-aligned), "{0:D3}" an integer with at least 3 digits, "{0:F2}"
// and "{0:N2}" numbers with 2 decimals (N with group separators); "{{" and "}}" are literal
// braces. Numbers use the invariant form (point, comma groups) in every language: the texts of
// the game's languages read the same either way, and saved or compared numbers never change
// with the language. A malformed format (a stray brace, an index beyond the arguments) throws
// FormatError; callers that show texts catch it and fall back.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace QPlugin::Localization {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a format call: a text, an integer or a floating-point number.
class FormatArg {
 public:
  FormatArg(std::string v) : value_(std::move(v)) {}         // NOLINT: arguments convert implicitly
  FormatArg(std::string_view v) : value_(std::string(v)) {}  // NOLINT
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}           // NOLINT
  FormatArg(int v) : value_(static_cast<std::int64_t>(v)) {}              // NOLINT
  FormatArg(long v) : value_(static_cast<std::int64_t>(v)) {}             // NOLINT
  FormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}        // NOLINT
  FormatArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}         // NOLINT
  FormatArg(float v) : value_(static_cast<double>(v)), isFloat_(true) {}  // NOLINT
  FormatArg(double v) : value_(v) {}                                      // NOLINT
  FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}        // NOLINT

  // The argument formatted with `pattern` (the part after ':' in "{0:D3}"; may be empty).
  std::string Format(std::string_view pattern) const;

 private:
  std::variant<std::string, std::int64_t, double> value_;
  bool isFloat_ = false;  // formats as a float does: shortest text that reads back as the float
};

// `format` with every item replaced; throws FormatError on a malformed format.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);

}  // namespace QPlugin::Localization
