// Language names and values.
#include "foundation/localization/LanguageEnum.h"

#include <array>
#include <cctype>
#include <utility>

namespace QPlugin::Localization {

namespace {

using L = LanguageEnum;
constexpr std::array<std::pair<L, std::string_view>, 15> kNames{{
    {L::unkonwn, "unkonwn"},
    {L::zh, "zh"},
    {L::zht, "zht"},
    {L::en, "en"},
    {L::fr, "fr"},
    {L::vi, "vi"},
    {L::jp, "jp"},
    {L::kr, "kr"},
    {L::de, "de"},
    {L::ru, "ru"},
    {L::pt, "pt"},
    {L::es, "es"},
    {L::it, "it"},
    {L::nl, "nl"},
    {L::th, "th"},
}};

constexpr std::array<L, 15> kAll = [] {
  std::array<L, 15> all{};
  for (size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].first;
  return all;
}();

}  // namespace

std::span<const LanguageEnum> AllLanguages() {
  return kAll;
}

std::string_view ToString(LanguageEnum language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return name;
  return "unkonwn";
}

std::optional<LanguageEnum> ParseLanguage(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

std::optional<LanguageEnum> ParseLanguageIgnoreCase(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < text.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == text[i];
    if (same) return value;
  }
  return std::nullopt;
}

bool IsKnown(LanguageEnum language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return true;
  return false;
}

}  // namespace QPlugin::Localization
