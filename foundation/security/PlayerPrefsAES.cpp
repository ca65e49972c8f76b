/*
 * Stores typed settings as enciphered text under hashed keys and reads them back. Every typed
 * setter formats its value and goes through SetString; every typed getter goes through GetString
 * with an empty default and then parses. A missing, damaged or unparsable value therefore ends in
 * the same place, the caller's default. The formatters and parsers form pairs, so a change to one
 * side must keep texts already stored readable. The store is looked up anew on each operation,
 * because the bound pointer or the current world may change.
 */
#include "foundation/security/PlayerPrefsAES.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/io/SettingsStore.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/MD5Util.h"

namespace QPlugin::Security {
namespace {

// Holds a borrowed pointer: the store must outlive its binding, and binding null goes back to the
// world's settings.
engine::SettingsStore*& BoundStore() {
  static engine::SettingsStore* store = nullptr;
  return store;
}

engine::SettingsStore& TheStore() {
  if (engine::SettingsStore* store = BoundStore()) return *store;
  if (engine::World* world = engine::World::Current())
    return engine::EngineIo::Of(*world).settings();
  throw std::logic_error("PlayerPrefsAES: no world and no settings store bound");
}

bool IsSpace(char c) {
  // The range from tab to carriage return also covers line feed, vertical tab and form feed.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII letter case only, like the invariant bool parser.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The general number format: fixed notation unless the exponent is below -4 or not below the
// precision, trailing zeros dropped, exponent as "E+XX", the point always '.'. printf's %G in
// the C locale, written with to_chars so that the process locale can't turn the point into a
// comma (the readers are locale-free); the special values get their invariant names.
std::string GeneralText(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // A float arrives widened to double, and the precision hides the widening noise: 0.1f prints as
  // "0.1" at 7 digits, and 12345678 prints as "1.234568E+07".
  auto res =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  // to_chars writes no terminating zero, so the text is bounded by the returned pointer.
  std::string text(buffer, res.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

void PlayerPrefsAES::UseStore(engine::SettingsStore* store) {
  BoundStore() = store;
}
engine::SettingsStore& PlayerPrefsAES::Store() {
  return TheStore();
}

std::string PlayerPrefsAES::StoreKey(std::string_view key) {
  return MD5Util::GetMD5(key);
}

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
  engine::SettingsStore& store = TheStore();
  store.SetString(StoreKey(key), AESUtil::DefaultEncrypt(value));
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
  // This lookup stands outside the try block, so a missing store still throws instead of reading
  // as the default. An absent key and an empty stored text are treated alike.
  const std::string stored = TheStore().GetString(StoreKey(key), "");
  if (stored.empty()) return std::string(opt);
  try {
    return AESUtil::DefaultDecrypt(stored);
  } catch (const std::exception& e) {
    // The key is a name, never a secret; the value is not logged.
    engine::LogError("[PlayerPrefsAES] damaged value under \"" + std::string(key) +
                     "\" reads as the default: " + e.what());
    return std::string(opt);
  }
}

void PlayerPrefsAES::SetInt(std::string_view key, std::int32_t value) {
  SetString(key, std::to_string(value));
}
void PlayerPrefsAES::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}
void PlayerPrefsAES::SetBool(std::string_view key, bool value) {
  SetString(key, value ? "True" : "False");
}
void PlayerPrefsAES::SetFloat(std::string_view key, float value) {
  SetString(key, FloatText(value));
}
void PlayerPrefsAES::SetDouble(std::string_view key, double value) {
  SetString(key, DoubleText(value));
}

std::int32_t PlayerPrefsAES::GetInt(std::string_view key, std::int32_t opt) {
  // The int range is enforced while parsing, so 3000000000 written by SetLong gives opt here, not
  // a truncated number.
  auto v = ParseInteger(GetString(key), std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
  return v ? static_cast<std::int32_t>(*v) : opt;
}

std::int64_t PlayerPrefsAES::GetLong(std::string_view key, std::int64_t opt) {
  return ParseInteger(GetString(key), std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max())
      .value_or(opt);
}

bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) {
  return ParseBool(GetString(key)).value_or(opt);
}
float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
  return ParseFloat(GetString(key)).value_or(opt);
}
double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
  return ParseDouble(GetString(key)).value_or(opt);
}

std::string PlayerPrefsAES::FloatText(float value) {
  // Seven digits don't tell all floats apart: 16777216 is written as "1.677722E+07" and reads back
  // as 16777220.
  return GeneralText(value, 7);
}
std::string PlayerPrefsAES::DoubleText(double value) {
  return GeneralText(value, 15);
}

// Parses sign and magnitude separately, so that the most negative value fits. It expects min at or
// below zero and max at or above zero, since each bounds only its own sign.
std::optional<std::int64_t> PlayerPrefsAES::ParseInteger(std::string_view text, std::int64_t min,
                                                         std::int64_t max) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Exactly one sign may precede the digits, so "-", "+-5" and "- 5" give none.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Rejects a magnitude beyond 64 bits as well as trailing characters, as in "12a" or "1.5".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Negating min directly could overflow. For the int minimum, -(-2147483648 + 1) is 2147483647,
  // and adding 1 as unsigned gives 2147483648.
  const std::uint64_t limit = negative ? std::uint64_t(-(min + 1)) + 1 : std::uint64_t(max);
  if (magnitude > limit) return std::nullopt;
  // The subtraction wraps in unsigned arithmetic, so a magnitude of 2^63 becomes the 64-bit
  // minimum without signed overflow.
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// Only the two words count, in any letter case and with outer whitespace; "1" and "0" give none.
std::optional<bool> PlayerPrefsAES::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<double> PlayerPrefsAES::ParseDouble(std::string_view text) {
  text = Trim(text);
  // These names must match exactly, in the spelling GeneralText writes; "nan" or "INF" is refused
  // further down.
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    // The sign is taken off here because from_chars doesn't accept a leading plus. Negating
    // afterwards also keeps the sign of "-0".
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits with an optional point and exponent only: from_chars alone would also take "inf"
  // and "nan" spellings and hexadecimal forms the general format never writes.
  if (text.empty() ||
      !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return std::nullopt;
  double value = 0;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // A value outside the range of double, such as "1E+400", gives none, not infinity.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

// Follows the same steps as ParseDouble but converts straight to float, which avoids rounding
// twice and lets from_chars report "1E+39" as out of range.
std::optional<float> PlayerPrefsAES::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  bool negative = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() ||
      !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
    return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::general);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace QPlugin::Security
