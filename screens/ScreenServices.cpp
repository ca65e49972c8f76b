#include "screens/ScreenServices.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/AccountPages.h"
#include "client/Client.h"
#include "game/GameDialogs.h"
#include "game/GameEvents.h"
#include "game/PropPages.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/CorvelUI.h"
#include "screens/GuideBoard.h"
#include "screens/LoseDialog.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/QRCodeDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/ShopDialog.h"
#include "screens/SignService.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"
#include "screens/WinDialog.h"
#include "ui/UIStack.h"

namespace UI {

namespace {
std::string ZelvoAppID() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host && host->Config ? host->Config->ZelvoAppID : std::string();
}

// The automatic login answers during start-up, before the main board covers the first page:
// a dialog opened then would end up under the board. It waits for the board instead.
void ShowOverTheBoard(std::function<void()> show) {
  if (MainBoard::Ins()) {
    show();
    return;
  }
  auto listener = std::make_shared<int>(0);
  *listener = EventManager::MainBoardShow.Register(
      [listener, show = std::move(show)](const GameEvent&, const GameEventArgs&) {
        EventManager::MainBoardShow.Remove(*listener);
        show();
      });
}
}  // namespace

void ScreenServices::Install() {
  GameDialogs::Use({.win = [](int star) { WinDialog::Show(star); },
                    .lose = [] { LoseDialog::Show(); },
                    .revive = [] { ReviveDialog::Show(); }});
  PropPages::Use({.shop = [](ItemType type) { ShopDialog::Show(type); },
                  .addSlot = [] { AddSquareBarDialog::Show(); },
                  .closeDialog = [](engine::Object& dialog) { QUI::UIStack::CloseGroupOf(dialog); },
                  .closeGuide = [] { GuideBoard::CloseOpen(); },
                  .video =
                      [](std::function<void()> watched) {
                        if (AdService* ads = AdService::Ins()) ads->ShowVideo(std::move(watched));
                      }});
  GameClient::AccountPages::Use(
      {.login =
           [](GameClient::AccountPages::LoginCallback onLogin) {
             CorvelUI::Show(ZelvoAppID(), std::move(onLogin), CorvelUIType::Login, nullptr);
           },
       .bindCard =
           [] {
             ShowOverTheBoard(
                 [] { CorvelUI::Show(ZelvoAppID(), nullptr, CorvelUIType::BindCard, nullptr); });
           },
       .qrCode = [](const std::string& url) { QRCodeDialog::Show(url); }});
  Services::UseFactory(ServiceSlot::Ad, [] { return std::make_unique<AdService>(); });
  Services::UseFactory(ServiceSlot::Today, [] { return std::make_unique<TodayService>(); });
  Services::UseFactory(ServiceSlot::Sign, [] { return std::make_unique<SignService>(); });
  Services::UseFactory(ServiceSlot::Spin, [] { return std::make_unique<SpinService>(); });
}

}  // namespace UI
