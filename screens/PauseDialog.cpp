/*
 * Pauses the game through DataController's isPause flag for as long as the dialog is shown, and
 * may run an ad on the way out. OnUIShowArgs stores whether this opening allows an ad, and
 * OnUIClose reads that choice. The buttons only forward to navigation calls or other dialogs.
 */
#include "screens/PauseDialog.h"

#include <string>

#include "client/Client.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "screens/AdService.h"
#include "screens/GameBoard.h"
#include "screens/GameHelpDialog.h"
#include "screens/MiscConfig.h"
#include "screens/ModMenu.h"
#include "screens/SpinDialog.h"
#include "screens/ThemeDialog.h"

ENGINE_COMPONENT(UI::PauseDialog, "PauseDialog")
    .field("title", &UI::PauseDialog::title)
    .field("showInter", &UI::PauseDialog::showInter)
    .field("getcoin", &UI::PauseDialog::getcoin)
    .method("OnUIShowArgs", &UI::PauseDialog::OnUIShowArgs)
    .method("OnHomeClick", &UI::PauseDialog::OnHomeClick)
    .method("OnAgainClick", &UI::PauseDialog::OnAgainClick)
    .method("OnHelpClick", &UI::PauseDialog::OnHelpClick)
    .method("OnThemeClick", &UI::PauseDialog::OnThemeClick)
    .method("OnSpinClick", &UI::PauseDialog::OnSpinClick)
    .method("OnCloseClick", &UI::PauseDialog::OnCloseClick);

namespace UI {

void PauseDialog::Show(bool showInter) {
  ModMenu::OverlayDialog<PauseDialog>(showInter);
}

void PauseDialog::OnUIShow(const QUI::UIArgs& args) {
  LevelDialog::OnUIShow(args);
  DataController::Instance()->isPause = true;
}

void PauseDialog::OnUIShowArgs(bool inter) {
  // Kept until OnUIClose, which is where the ad is decided.
  showInter = inter;
  if (title) title->SetText(LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", {CurrentLevel()}));
  if (getcoin) getcoin->SetText("+" + std::to_string(MiscConfig::AdToCoin()));
}

void PauseDialog::OnUIClose() {
  DataController* data = DataController::Instance();
  data->isPause = false;
  const std::int64_t now = TimeUtil::Timestamp();
  // Both conditions must hold: this opening allows an ad, and the cooldown stamp has been reached.
  if (showInter && now >= data->PauseInterStamp) {
    // The ad keeps the level stopped until it has finished.
    GameBoard::HoldLevel();
    AdService* ads = AdService::Ins();
    // ShowInter returning false means the callback can't be relied on, so the hold is released
    // here; otherwise the level would stay stopped.
    if (!ads || !ads->ShowInter("ReturnGame", [] { GameBoard::ReleaseLevel(); }))
      GameBoard::ReleaseLevel();
    GameClient::Client* host = GameClient::Client::Ins();
    // The stamp moves forward even when no ad was shown. With the fallback of 300, a close at 1000
    // sets 1300, so a close at 1299 shows no ad and one at 1300 may.
    data->PauseInterStamp = now + (host && host->Config ? host->Config->InterPauseCD : 300);
  }
  LevelDialog::OnUIClose();
}

void PauseDialog::OnHomeClick() {
  GoHome();
}
void PauseDialog::OnAgainClick() {
  Play(CurrentLevel());
}
void PauseDialog::OnHelpClick() {
  GameHelpDialog::Show();
}
void PauseDialog::OnThemeClick() {
  ThemeDialog::Show();
}
void PauseDialog::OnSpinClick() {
  SpinDialog::Show();
}
void PauseDialog::OnCloseClick() {
  Close();
}

}  // namespace UI
