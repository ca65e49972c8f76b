/*
 * Offers a second chance on a stopped level, paid by video or coins. Both payments meet in
 * DoRevive, while declining goes through Close, which ends the level.
 */
#include "screens/ReviveDialog.h"

#include "engine/core/Ref.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameEvents.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/Analytics.h"
#include "screens/AudioManager.h"
#include "screens/GameBoard.h"
#include "screens/LoseDialog.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(ReviveDialog, "ReviveDialog")
    .method("Revive", &ReviveDialog::Revive)
    .method("ReviveCoin", &ReviveDialog::ReviveCoin)
    .method("Close", &ReviveDialog::Close);

void ReviveDialog::Show() {
  UI::ModMenu::OverlayDialog("UI/ReviveDialog");
  UI::Analytics::Event("Ad_Revival", {{"Open", "1"}});
}

void ReviveDialog::DoRevive() {
  // The tiles go back while the dialog still holds the level; closing it makes it live.
  UI::GameBoard::ResumeAfterRevive();
  UI::EventManager::Revive.Trigger();
  // The base Close is named explicitly because this class's own Close would end the level and show
  // the lose dialog.
  LevelDialog::Close();
}

void ReviveDialog::Revive() {
  UI::AdService* ads = UI::AdService::Ins();
  if (!ads) return;
  engine::Ref<ReviveDialog> self(this);
  ads->ShowVideo([self] {
    // If the dialog is gone when the video ends, neither the revive nor the event happens.
    ReviveDialog* d = self.Get();
    if (!d) return;
    d->DoRevive();
    UI::Analytics::Event("Ad_Revival", {{"AdReceive", "1"}});
  });
}

void ReviveDialog::ReviveCoin() {
  UI::CommonService& common = UI::Services::Common();
  // Exactly 300 coins is enough; 299 gives the tip and the sound and leaves the dialog open.
  if (common.GetItemAmount(ItemType::Coin) < kReviveCoins) {
    UI::CommonTip::Show(LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_3"));
    UI::AudioManager::PlaySfx("Audio/nomoney");
    return;
  }
  common.ChangeItemAmount(ItemType::Coin, -kReviveCoins);
  DoRevive();
}

void ReviveDialog::Close() {
  UI::GameBoard::EndLevel();
  LevelDialog::Close();
  UI::LoseDialog::Show();
}
