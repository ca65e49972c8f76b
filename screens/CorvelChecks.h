// The input checks of the account dialog, in the order the dialog runs them: each gives the
// tip of the first check that fails (a text-table key, or for the identity card a fixed
// text), none when all pass. Lengths count UTF-8 characters where the check is about
// characters (the real name), bytes elsewhere (the other inputs allow ASCII only).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace UI::CorvelChecks {

// 6 to 16 of A-Z, a-z, 0-9 and "_".
bool IsUserName(std::string_view name);
// 6 to 16 of A-Z, a-z, 0-9, "+", ".", ",", "<", ">", "?" and the range "=" to "_" (which
// holds "=", ">", "?", "@", the capitals, "[", "\", "]", "^" and "_"; not "-").
bool IsPassword(std::string_view password);
// 2 to 20 characters, each a CJK ideograph of U+4E00-U+9FA5 or U+F900-U+FA2D, the middle dot
// "·" or the letter "s".
bool IsRealName(std::string_view name);
// An 18-digit card number (area, birth date, sequence, a final digit or X/x) or the older
// 15-digit form (area, two-digit year, month, day, three sequence digits).
bool IsCardID(std::string_view id);

std::optional<std::string> LoginFault(bool agreed, std::string_view user, std::string_view pwd);
std::optional<std::string> RegisterFault(bool agreed, std::string_view user, std::string_view pwd,
                                         std::string_view confirm);
std::optional<std::string> BindCardFault(std::string_view name, std::string_view cardID);

}  // namespace UI::CorvelChecks
