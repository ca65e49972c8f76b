// Current language, folders, cultures and the device language.
#include "foundation/localization/Localization.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "foundation/resources/UResources.h"

namespace QPlugin::Localization {

namespace {

constexpr const char* kTag = "[Localization] ";

std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n\v\f";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(ws);
  std::string_view t = s.substr(a, b - a + 1);
  if (t.size() >= 3 && t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);  // a BOM
  return t;
}

}  // namespace

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
  static const std::map<LanguageEnum, std::string> paths = [] {
    std::map<LanguageEnum, std::string> m;
    for (LanguageEnum l : AllLanguages())
      m[l] = l == LanguageEnum::unkonwn ? "" : std::string(ToString(l)) + "/";
    return m;
  }();
  return paths;
}

const std::map<LanguageEnum, std::string>& Localization::CultureInfos() {
  using L = LanguageEnum;
  static const std::map<LanguageEnum, std::string> cultures{
      {L::zh, "zh-CN"}, {L::zht, "zh-TW"}, {L::en, "en-US"}, {L::fr, "fr-FR"}, {L::vi, "vi-VN"},
      {L::jp, "ja-JP"}, {L::kr, "ko-KR"},  {L::de, "de-DE"}, {L::ru, "ru-RU"}, {L::pt, "pt-PT"},
      {L::es, "es-ES"}, {L::it, "it-IT"},  {L::nl, "nl-NL"}, {L::th, "th-TH"},
  };
  return cultures;
}

void Localization::SetLanguage(LanguageEnum lang) {
  if (!IsKnown(lang)) {
    engine::LogError(std::string(kTag) + "unknown language value " +
                     std::to_string(static_cast<int>(lang)) + "; using unkonwn");
    lang = LanguageEnum::unkonwn;
  }
  engine::LogInfo(std::string(kTag) + "设置语言:" + std::string(ToString(lang)));
  const LanguageEnum old = language_;
  language_ = lang;
  auto it = CultureInfos().find(lang);
  culture_ = it != CultureInfos().end() ? it->second : "en-US";
  onLanguageChanged_.Invoke(old, lang);
}

std::string Localization::CurrentPath() {
  auto it = LanguagePath().find(language_);
  return it != LanguagePath().end() ? it->second : std::string();
}

LanguageEnum Localization::FromSystemLanguage(engine::SystemLanguage language) {
  using S = engine::SystemLanguage;
  using L = LanguageEnum;
  switch (language) {
    case S::Chinese:
    case S::ChineseSimplified:
      return L::zh;
    case S::ChineseTraditional:
      return L::zht;
    case S::English:
      return L::en;
    case S::French:
      return L::fr;
    case S::German:
      return L::de;
    case S::Italian:
      return L::it;
    case S::Japanese:
      return L::jp;
    case S::Korean:
      return L::kr;
    case S::Dutch:
      return L::nl;
    case S::Portuguese:
      return L::pt;
    case S::Russian:
      return L::ru;
    case S::Spanish:
      return L::es;
    case S::Thai:
      return L::th;
    case S::Vietnamese:
      return L::vi;
    default:
      return L::unkonwn;
  }
}

LanguageEnum Localization::SystemLang() {
  engine::WebRequestPtr file = QPlugin::Update::UResources::LoadStreamingAsset("language.txt");
  if (file && file->Error().empty()) {
    const std::string_view text = Trim(file->Text());
    if (auto lang = ParseLanguage(text)) {
      engine::LogInfo(std::string(kTag) + "使用StreamingAsset中的语言:" + std::string(text) +
                      " => " + std::string(ToString(*lang)));
      return *lang;
    }
    // A damaged or mistyped file must not stop the start: the device's language serves.
    engine::LogError(std::string(kTag) + "language.txt names no language: \"" +
                     std::string(text.substr(0, 64)) + "\"; using the system language");
  }
  engine::World* world = engine::World::Current();
  const engine::SystemLanguage device =
      world ? world->systemLanguage() : engine::SystemLanguageFromEnvironment();
  const LanguageEnum result = FromSystemLanguage(device);
  engine::LogInfo(std::string(kTag) + "没有找到StreamingAsset中的语言,使用系统语言:" +
                  std::string(engine::ToString(device)) + " => " + std::string(ToString(result)));
  return result;
}

}  // namespace QPlugin::Localization
