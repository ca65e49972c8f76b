// The device's language as the game asks for it. On the desktop it comes from LANG/LC_ALL
// (or the test's choice).
#pragma once

#include <string_view>

namespace engine {

enum class SystemLanguage {
  Unknown,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Dutch,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Vietnamese,
  Arabic,
  Indonesian,
  Turkish,
  Polish,
};

// Maps a POSIX locale name ("zh_CN.UTF-8", "en_US", "pt_BR") to a language.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The language of the environment (LC_ALL, LC_MESSAGES, LANG; English when unset or "C").
SystemLanguage SystemLanguageFromEnvironment();
std::string_view ToString(SystemLanguage language);

}  // namespace engine
