// Names of key codes, for scripts and logs.
#include "engine/input/KeyCode.h"

#include <array>
#include <charconv>
#include <string>
#include <tuple>
#include <utility>

namespace engine::input {
namespace {

constexpr std::pair<std::string_view, int> kNames[] = {
    {"None", 0},         {"Backspace", 8},      {"Tab", 9},           {"Clear", 12},
    {"Return", 13},      {"Pause", 19},         {"Escape", 27},       {"Space", 32},
    {"Delete", 127},     {"KeypadEnter", 271},  {"UpArrow", 273},     {"DownArrow", 274},
    {"RightArrow", 275}, {"LeftArrow", 276},    {"Insert", 277},      {"Home", 278},
    {"End", 279},        {"PageUp", 280},       {"PageDown", 281},    {"RightShift", 303},
    {"LeftShift", 304},  {"RightControl", 305}, {"LeftControl", 306}, {"RightAlt", 307},
    {"LeftAlt", 308},    {"Menu", 319},
};

std::optional<int> Numbered(std::string_view name, std::string_view prefix, int base, int count) {
  // At least one character must follow the prefix, so a bare "Mouse" is no match.
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The number must use up the whole rest of the name and lie below count: with count 7, "Mouse6"
  // gives 329, while "Mouse7" and "Mouse1x" fail. A number too large for int fails through ec.
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 0 || n >= count)
    return std::nullopt;
  return base + n;
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on literal + std::string at -O2.
std::string Prefixed(const char* prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (auto [n, code] : kNames)
    if (n == name) return KeyCode{code};
  // Comes before the plain number parse, so "7" means the digit key, code 55, and not code 7.
  // Capitals fold to lower case because letter codes are the lower-case ASCII ones: "A" gives 97.
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return KeyCode{c};
  }
  for (auto [prefix, base, count] : {std::tuple{"JoystickButton", 330, 20},
                                     {"Keypad", 256, 10},
                                     {"Alpha", 48, 10},
                                     {"Mouse", 323, 7},
                                     {"F", 282, 12}}) {
    std::string_view p = prefix;
    if (p == "F") {
      // F keys count from 1, so the base drops by one and the count grows by one: "F1" is 281 + 1
      // = 282 and "F12" is 293. "F0" would land on 281, PageDown, and the check against base
      // rejects it.
      if (auto n = Numbered(name, p, base - 1, count + 1); n && *n >= base) return KeyCode{*n};
      continue;
    }
    if (auto n = Numbered(name, p, base, count)) return KeyCode{*n};
  }
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // Accepts 1 to 511, the codes InputState tracks; code 0 is reached only by the name "None".
  if (ec == std::errc() && end == name.data() + name.size() && n > 0 && n < kKeyCodeLimit)
    return KeyCode{n};
  return std::nullopt;
}

std::string KeyCodeName(KeyCode code) {
  int c = static_cast<int>(code);
  for (auto [n, v] : kNames)
    if (v == c) return std::string(n);
  // Digit keys come back as the bare character, so code 53 gives "5" rather than "Alpha5".
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return std::string(1, static_cast<char>(c));
  if (c >= 330 && c < 350) return Prefixed("JoystickButton", c - 330);
  if (c >= 256 && c < 266) return Prefixed("Keypad", c - 256);
  // Subtracts 281, not 282, since the names start at F1.
  if (c >= 282 && c < 294) return Prefixed("F", c - 281);
  if (c >= 323 && c < 330) return Prefixed("Mouse", c - 323);
  return std::to_string(c);
}

}  // namespace engine::input
