// Lookups in the text table and the helpers around its texts: "$$$" ↔ line breaks, and tests
// for Chinese (U+4E00..U+9FA5) or Latin letters.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/localization/CompositeFormat.h"

class LocalizedUtil {
 public:
  static constexpr const char* NEWLINE_PLACEHOLDER = "$$$";
  static constexpr const char* RegexChineseStr = "[\u4e00-\u9fa5]";
  static constexpr const char* RegexEnglishStr = "[a-zA-Z]";

  static std::string T(std::string_view str);
  static std::string T(std::string_view str,
                       std::span<const QPlugin::Localization::FormatArg> args);
  static std::string T(std::string_view str,
                       std::initializer_list<QPlugin::Localization::FormatArg> args) {
    return T(str, std::span<const QPlugin::Localization::FormatArg>(args.begin(), args.size()));
  }
  static std::string ToLocalized(std::string_view str) { return T(str); }
  static std::string ToLocalized(std::string_view str,
                                 std::span<const QPlugin::Localization::FormatArg> args) {
    return T(str, args);
  }
  static std::string ToLocalized(std::string_view str,
                                 std::initializer_list<QPlugin::Localization::FormatArg> args) {
    return T(str, args);
  }

  // Every "$$$" becomes "\r\n".
  static std::string RecoverNewLine(std::string_view str);
  // "\r\n", then a lone "\r", then a lone "\n" become "$$$".
  static std::string ReplaceNewLine(std::string_view str);

  static bool ContainChinese(std::string_view str);
  static bool ContainChineseOrEnglish(std::string_view str);
};
