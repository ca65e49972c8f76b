// The game's languages. The names double as the folder names of language-specific resources
// ("zh/UI/MainBoard"); the values are saved, so they never change.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace QPlugin::Localization {

enum class LanguageEnum : std::int32_t {
  unkonwn = 0,
  zh = 1000,
  zht = 1001,
  en = 2000,
  fr = 3000,
  vi = 4000,
  jp = 5000,
  kr = 6000,
  de = 7000,
  ru = 8000,
  pt = 9000,
  es = 10000,
  it = 20000,
  nl = 30000,
  th = 40000,
};

// Every language, in declaration order.
std::span<const LanguageEnum> AllLanguages();
// The name ("zh"); "unkonwn" for values outside the table too.
std::string_view ToString(LanguageEnum language);
// The language of a name, exact case ("zh" but not "ZH"); none for any other text.
std::optional<LanguageEnum> ParseLanguage(std::string_view name);
// The same ignoring ASCII case ("ZH" too), for saved choices.
std::optional<LanguageEnum> ParseLanguageIgnoreCase(std::string_view name);
// True for the values of the table.
bool IsKnown(LanguageEnum language);

}  // namespace QPlugin::Localization
