/*
 * Boots the game and then drives the update cycle. Start first does what needs no running host;
 * the rest hangs from one ready callback, run at once if the host is already initialised. Update
 * answers come back through a listener that forwards to the menu: hasPatch carries a found patch
 * over to the later pass, and passUpdateTime spaces out the checks. The static dialog and back
 * calls go through the current menu instance and do nothing useful without one.
 */
#include "screens/ModMenu.h"

#include <algorithm>
#include <cctype>

#include "backend/update/UpdateManager.h"
#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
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

ENGINE_COMPONENT(UI::ModMenu, "ModMenu").base<QUI::UIMod<>>().method("Show", &UI::ModMenu::Show);

namespace UI {

using QPlugin::Localization::LanguageEnum;
using QPlugin::Localization::Localization;

void ModMenu::InitLanguage() {
  std::string saved;
  try {
    // A logic_error while reading the saved value must not stop start-up: `saved` then keeps its
    // initial text and the parse below decides.
    saved = QPlugin::Security::PlayerPrefsAES::GetString("lang", "");
  } catch (const std::logic_error&) {
  }
  LanguageEnum lang =
      QPlugin::Localization::ParseLanguageIgnoreCase(saved).value_or(LanguageEnum::unkonwn);
  if (lang == LanguageEnum::unkonwn) {
    lang = Localization::SystemLang();
    // Only the system language is narrowed to zh, zht or en; a saved language is used as parsed. A
    // French system therefore starts in English.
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
  if (auto* update = QPlugin::Update::UpdateManager::Ins())
    update->Init(host->Config ? host->Config->VersionCode : 0, updateEnabled);
  engine::Ref<ModMenu> self(this);
  // This may run well after Start has returned, so the menu is looked up through the Ref and the
  // callback gives up if it has gone.
  auto ready = [self] {
    ModMenu* menu = self.Get();
    if (!menu) return;
    // The services must be loaded before the timer fires, because the main board reads the level
    // and the gift flag from them as it shows.
    Services::LoadServices();
    // The handle is kept so that OnDestroy can stop a timer that has not fired yet.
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
  // Without its main board the game has nothing to show: it ends, saying why, instead of
  // leaving a black screen behind whatever opens next.
  if (!MainBoard::Group || !IsOnStack(MainBoard::Group)) {
    engine::LogError("[ModMenu] the main board \"UI/MainBoard\" cannot be opened; the game stops");
    engine::World& w = world();
    w.application().exitCode = 2;
    w.Quit();
    return;
  }
  // Sent only once the board is known to be on the stack, so the failure path above never
  // announces it.
  EventManager::MainBoardShow.Trigger();
}

namespace {
// What the update manager calls: forwarded to the menu while it exists (the manager outlives
// the menu across a restart).
class MenuUpdateListener : public QPlugin::Update::IUpdateListener {
 public:
  explicit MenuUpdateListener(ModMenu* menu) : menu_(menu) {}
  void OnPassUpdate() override {
    if (ModMenu* m = menu_.Get()) m->OnPassUpdate();
  }
  void OnFindMainUpdate(const std::string& info) override {
    if (ModMenu* m = menu_.Get()) m->OnFindMainUpdate(info);
  }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    if (ModMenu* m = menu_.Get()) m->OnFindPatchUpdate(info, size);
  }
  void OnError(const std::string& error) override {
    if (ModMenu* m = menu_.Get()) m->OnError(error);
  }
  // The download and verify stages are ignored here; the menu reacts only to a pass, a found
  // update or an error.
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override {}
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}

 private:
  engine::Ref<ModMenu> menu_;
};
}  // namespace

void ModMenu::CheckUpdateIfNeed() {
  // passUpdateTime starts at 0, so the first check gets past this test. After a pass at time 1000,
  // calls up to and including 11800 return here, and 11801 checks again.
  if (TimeUtil::Timestamp() - passUpdateTime <= kUpdateRecheckSeconds) return;
  GameClient::Client* host = GameClient::Client::Ins();
  auto* update = QPlugin::Update::UpdateManager::Ins();
  if (!host || !update) return;
  auto data = QPlugin::Data::Json::MakeToken<QPlugin::Data::Json::JObject>();
  data->Set("appId", host->Config ? host->Config->QGameAppID : std::string());
  data->Set("pkgType", host->Native ? host->Native->GetPkgType() : std::string());
  data->Set("udid", host->Native ? host->Native->GetDeviceID() : std::string());
  // The listener is created on the first check and reused by later ones.
  if (!listener_) listener_ = std::make_shared<MenuUpdateListener>(this);
  // Switched off (the shipped game), the manager does nothing and nothing answers.
  update->CheckUpdate(
      host->Config && host->Config->CheckUpdateURL ? *host->Config->CheckUpdateURL : std::string(),
      data, listener_);
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  engine::LogInfo("Find patch: " + info + ", " + std::to_string(size));
  // hasPatch goes from 0 to 1 here, to 2 in OnPassUpdate and back to 0 in RestartIfUpdate. A pass
  // with no patch found before it leaves the value at 0 and so causes no restart.
  hasPatch = 1;
  if (auto* update = QPlugin::Update::UpdateManager::Ins()) update->GotoPatchUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) {
  if (auto* update = QPlugin::Update::UpdateManager::Ins()) update->GoToMainUpdate();
}

void ModMenu::OnError(const std::string& error) {
  engine::LogError("热更新出错: " + error);
}

void ModMenu::OnPassUpdate() {
  // The time is recorded before the possible restart; being static, it is shared by later menu
  // instances in the same process.
  passUpdateTime = TimeUtil::Timestamp();
  if (hasPatch == 1) hasPatch = 2;
  RestartIfUpdate();
}

void ModMenu::RestartIfUpdate() {
  if (hasPatch != 2) return;
  // Cleared before the restart is requested, so one patch cannot ask for a second restart through
  // this menu.
  hasPatch = 0;
  engine::LogInfo("[ModMenu] the patch is in place: restarting the game");
  if (GameClient::Client* host = GameClient::Client::Ins()) host->RestartGame();
}

void ModMenu::OnApplicationPause(bool paused) {
  // Until a check has passed, passUpdateTime is 0 and returning to the foreground starts none.
  // After that, the three-hour limit in CheckUpdateIfNeed still applies.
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
  // The dimming page and the dialog go into one group, so a single BackOne closes both.
  return menu->Overlay(std::vector<std::string>{"UI/AlphaBg", name}, args);
}

void ModMenu::BackOne() {
  if (ModMenu* menu = Ins()) menu->Back(true);
}

}  // namespace UI
