/*
 * Tests account input with yes-or-no shape checks, which the registration and card functions
 * combine with tests for blank fields, returning at the first failure. Nothing is kept between
 * calls except the compiled card pattern.
 */
#include "screens/CorvelChecks.h"

#include <regex>

#include "engine/render/Utf8.h"

namespace UI::CorvelChecks {

namespace {

// Compares the byte count, which equals the character count once every byte has passed `allowed`:
// both callers accept ASCII only, so a byte of a multi-byte character fails.
bool AsciiOf(std::string_view text, size_t min, size_t max, bool (*allowed)(char)) {
  if (text.size() < min || text.size() > max) return false;
  for (char c : text)
    if (!allowed(c)) return false;
  return true;
}

bool AlphaNum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsUserName(std::string_view name) {
  return AsciiOf(name, 6, 16, [](char c) { return AlphaNum(c) || c == '_'; });
}

bool IsPassword(std::string_view password) {
  return AsciiOf(password, 6, 16, [](char c) {
    return AlphaNum(c) || (c >= '=' && c <= '_') || c == '+' || c == '.' || c == ',' || c == '<' ||
           c == '>' || c == '?';
  });
}

bool IsRealName(std::string_view name) {
  // Twenty characters of at most 4 UTF-8 bytes make 80 bytes, so longer input is refused before
  // decoding; the exact count is checked at the end.
  if (name.size() > 20 * 4) return false;
  size_t pos = 0, count = 0;
  while (pos < name.size()) {
    const char32_t cp = engine::render::NextCodePoint(name, pos);
    const bool ok = (cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xF900 && cp <= 0xFA2D) ||
                    cp == 0x00B7 || cp == U's';
    if (!ok) return false;
    ++count;
  }
  return count >= 2 && count <= 20;
}

// The 15-digit form ends in three sequence digits (6 + 2 + 2 + 2 + 3): a pattern ending in
// two would take 14-digit numbers and refuse every real 15-digit one.
bool IsCardID(std::string_view id) {
  if (id.size() != 15 && id.size() != 18) return false;
  // Static, so the pattern is compiled once, on the first call. In its first form 6 area digits, 4
  // of year, 2 of month, 2 of day, 3 of sequence and the final sign add up to 18.
  static const std::regex card(
      R"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}$)");
  return std::regex_match(id.begin(), id.end(), card);
}

std::optional<std::string> LoginFault(bool agreed, std::string_view user, std::string_view pwd) {
  if (!agreed) return "UI_CORVELUI_DOCHECK";
  // Login tests only for blanks; the length and character rules apply to registration.
  if (user.empty()) return "UI_CORVELUI_DOLOGIN";
  if (pwd.empty()) return "UI_CORVELUI_DOLOGIN_1";
  return std::nullopt;
}

std::optional<std::string> RegisterFault(bool agreed, std::string_view user, std::string_view pwd,
                                         std::string_view confirm) {
  if (!agreed) return "UI_CORVELUI_DOCHECK";
  if (user.empty()) return "UI_CORVELUI_DOLOGIN";
  if (pwd.empty()) return "UI_CORVELUI_DOLOGIN_1";
  // Blanks come before shapes: a 3-letter name with an empty confirmation gets the confirmation
  // tip first.
  if (confirm.empty()) return "UI_CORVELUI_DOREGISTER";
  if (!IsUserName(user)) return "UI_CORVELUI_DOREGISTER_1";
  if (!IsPassword(pwd)) return "UI_CORVELUI_DOREGISTER_2";
  if (confirm != pwd) return "UI_CORVELUI_DOREGISTER_3";
  return std::nullopt;
}

std::optional<std::string> BindCardFault(std::string_view name, std::string_view cardID) {
  if (name.empty()) return "请输入姓名";
  if (!IsRealName(name)) return "您输入的姓名不正确";
  if (cardID.empty()) return "请输入身份证号";
  if (!IsCardID(cardID)) return "您输入的身份证号不正确";
  return std::nullopt;
}

}  // namespace UI::CorvelChecks
