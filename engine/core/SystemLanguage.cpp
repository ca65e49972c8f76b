// Locale names to system languages.
#include "engine/core/SystemLanguage.h"

#include <cstdlib>
#include <string>

namespace engine {

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Drops the encoding and modifier: "zh_CN.UTF-8" becomes "zh_CN", then "zh_cn" below, which
  // splits into "zh" and "cn". Without either mark find_first_of gives npos and the whole name is
  // kept.
  std::string s(locale.substr(0, locale.find_first_of(".@")));
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::string lang = s.substr(0, s.find_first_of("_-"));
  std::string region = s.size() > lang.size() ? s.substr(lang.size() + 1) : "";
  // Chinese is the one language whose region changes the result; "pt_BR" and "pt_PT" both give
  // Portuguese. A bare "zh" counts as Simplified, and the plain Chinese value is not returned
  // here.
  if (lang == "zh") {
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  struct Entry {
    const char* code;
    SystemLanguage lang;
  };
  static const Entry kTable[] = {
      {"en", SystemLanguage::English},  {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},   {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
      {"nl", SystemLanguage::Dutch},    {"pt", SystemLanguage::Portuguese},
      {"ru", SystemLanguage::Russian},  {"es", SystemLanguage::Spanish},
      {"th", SystemLanguage::Thai},     {"vi", SystemLanguage::Vietnamese},
      {"ar", SystemLanguage::Arabic},   {"id", SystemLanguage::Indonesian},
      {"tr", SystemLanguage::Turkish},  {"pl", SystemLanguage::Polish},
  };
  for (auto& e : kTable)
    if (lang == e.code) return e.lang;
  // "C.UTF-8" arrives here as "c". These names carry no language, so they read as English, while a
  // real but unlisted one such as "sv_SE" gives Unknown.
  if (lang == "c" || lang == "posix" || lang.empty()) return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

// The first variable that is set and not empty decides, in the order POSIX gives them precedence.
// If its language isn't in the table the result is Unknown; later variables are not tried.
SystemLanguage SystemLanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return SystemLanguageFromLocale(v);
  }
  return SystemLanguage::English;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view ToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown:
      return "Unknown";
    case SystemLanguage::Chinese:
      return "Chinese";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Italian:
      return "Italian";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Dutch:
      return "Dutch";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Thai:
      return "Thai";
    case SystemLanguage::Vietnamese:
      return "Vietnamese";
    case SystemLanguage::Arabic:
      return "Arabic";
    case SystemLanguage::Indonesian:
      return "Indonesian";
    case SystemLanguage::Turkish:
      return "Turkish";
    case SystemLanguage::Polish:
      return "Polish";
  }
  // Reached when the value is none of the enumerators, for example after a cast from an integer.
  return "Unknown";
}

}  // namespace engine
