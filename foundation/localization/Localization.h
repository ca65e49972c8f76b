// The current language: its resource folder prefix ("zh/"), its culture name ("zh-CN") and the
// notice of a change; and the device's language as the game reads it (a "language.txt"
// streaming asset, downloaded or shipped, wins over the system setting).
//
// The culture is recorded for callers that ask (CurrentCulture); formatting stays invariant
// (see CompositeFormat.h). Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/SystemLanguage.h"
#include "foundation/localization/LanguageEnum.h"

namespace QPlugin::Localization {

class Localization {
 public:
  static void Init(LanguageEnum lang) { SetLanguage(lang); }

  static LanguageEnum Language() { return language_; }
  // Logs "设置语言:<name>", stores the language and its culture, then tells the listeners of
  // OnLanguageChanged (old, new). A value outside the table is logged and taken as unkonwn.
  static void SetLanguage(LanguageEnum lang);

  // Every language's name followed by "/", and "" for unkonwn.
  static const std::map<LanguageEnum, std::string>& LanguagePath();
  // The culture of each language of the table but unkonwn.
  static const std::map<LanguageEnum, std::string>& CultureInfos();
  // The culture of the current language ("en-US" when it has none).
  static const std::string& CurrentCulture() { return culture_; }

  static std::string CurrentPath();
  static std::string ConvertAssetPath(std::string_view path) {
    return CurrentPath() + std::string(path);
  }

  // "language.txt" when it names a language, else the device's language mapped to the table.
  static LanguageEnum SystemLang();
  // The table language of a device language (unkonwn for the others).
  static LanguageEnum FromSystemLanguage(engine::SystemLanguage language);

  static engine::Event<LanguageEnum, LanguageEnum>& OnLanguageChanged() {
    return onLanguageChanged_;
  }

 private:
  static inline LanguageEnum language_ = LanguageEnum::unkonwn;
  static inline std::string culture_ = "en-US";
  static inline engine::Event<LanguageEnum, LanguageEnum> onLanguageChanged_;
};

}  // namespace QPlugin::Localization
