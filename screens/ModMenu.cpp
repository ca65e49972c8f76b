#include "screens/ModMenu.h"

#include <algorithm>
#include <cctype>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/common/Timer.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LanguageEnum.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/GameEvents.h"
#include "game/Services.h"
#include "screens/MainBoard.h"
#include "screens/ScreenServices.h"

ENGINE_COMPONENT(UI::ModMenu, "ModMenu")
    .base<QUI::UIMod<>>()
    .method("Show", &UI::ModMenu::Show);

namespace UI {

using QPlugin::Localization::LanguageEnum;
using QPlugin::Localization::Localization;

void ModMenu::InitLanguage() {
  std::string saved;
  try {
    saved = QPlugin::Security::PlayerPrefsAES::GetString("lang", "");
  } catch (const std::logic_error&) {
  }
  LanguageEnum lang = QPlugin::Localization::ParseLanguageIgnoreCase(saved).value_or(LanguageEnum::unkonwn);
  if (lang == LanguageEnum::unkonwn) {
    lang = Localization::SystemLang();
    if (lang != LanguageEnum::zh && lang != LanguageEnum::zht && lang != LanguageEnum::en)
      lang = LanguageEnum::en;
  }
  Localization::Init(lang);
  LString::Load_ZelvoText();
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
}

void ModMenu::Start() {
  InitLanguage();
  ScreenServices::Install();
  GameClient::Client* host = GameClient::Client::Ins();
  if (!host) host = GameClient::Client::Create();
  engine::LogInfo("[ModMenu] update manager off");  // no check or download in this build
  engine::Ref<ModMenu> self(this);
  auto ready = [self] {
    ModMenu* menu = self.Get();
    if (!menu) return;
    Services::LoadServices();
    menu->showTimer_ = Timer::Schedule(
        [self] {
          if (ModMenu* m = self.Get()) m->Show();
        },
        0.2f);
    menu->CheckUpdateIfNeed();
    if (auto* ads = GameClient::AdsModule::Current()) ads->ShowBanner("", {}, {});
  };
  if (host->Inited())
    ready();
  else
    host->Init(ready);
}

void ModMenu::Show() {
  MainBoard::Show();
  EventManager::MainBoardShow.Trigger();
}

void ModMenu::CheckUpdateIfNeed() {
  if (TimeUtil::Timestamp() - passUpdateTime <= kUpdateRecheckSeconds) return;
  // The update manager is initialised switched off: its check answers "no update needed".
  OnPassUpdate();
}

void ModMenu::OnPassUpdate() {
  passUpdateTime = TimeUtil::Timestamp();
  if (hasPatch == 1) hasPatch = 2;
  RestartIfUpdate();
}

void ModMenu::RestartIfUpdate() {
  if (hasPatch != 2) return;
  hasPatch = 0;
  if (GameClient::Client* host = GameClient::Client::Ins()) host->RestartGame();
}

void ModMenu::OnApplicationPause(bool paused) {
  if (!paused && passUpdateTime != 0 && GameClient::Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
  Timer::StopByThis(showTimer_);
  QUI::UIMod<ModMenu>::OnDestroy();
  LocalizedDict::Ins().UnLoad();
}

QUI::UIGroupPtr ModMenu::OverlayDialog(const std::string& name, const QUI::UIArgs& args) {
  ModMenu* menu = Ins();
  if (!menu) {
    engine::LogError("[ModMenu] no menu root for " + name);
    return nullptr;
  }
  return menu->Overlay(std::vector<std::string>{"UI/AlphaBg", name}, args);
}

void ModMenu::BackOne() {
  if (ModMenu* menu = Ins()) menu->Back(true);
}

}  // namespace UI
