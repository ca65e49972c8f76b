/*
 * Shows the piggy bank's balance and video progress, and pays the balance out as coins. Setup
 * copies the thresholds and video counts from the config once, then ReadCoinNum refreshes the view
 * from the common service, which owns the real balance. TakeOut runs either a video or a payout
 * per click, and both paths end in ReadCoinNum.
 */
#include "screens/PiggyBankDialog.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "game/TakeOutBtn.h"
#include "screens/AdService.h"
#include "screens/AudioManager.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(UI::PiggyBankDialog, "PiggyBankDialog")
    .field("CoinText", &UI::PiggyBankDialog::CoinText)
    .field("progress", &UI::PiggyBankDialog::progress)
    .field("TipText", &UI::PiggyBankDialog::TipText)
    .field("TakeBtn", &UI::PiggyBankDialog::TakeBtn)
    .field("Level0Text", &UI::PiggyBankDialog::Level0Text)
    .field("Level1Text", &UI::PiggyBankDialog::Level1Text)
    .field("Level2Text", &UI::PiggyBankDialog::Level2Text)
    .method("OnTakeOutClick1", &UI::PiggyBankDialog::OnTakeOutClick1)
    .method("OnTakeOutClick2", &UI::PiggyBankDialog::OnTakeOutClick2)
    .method("OnCloseClick", &UI::PiggyBankDialog::OnCloseClick);

namespace UI {

void PiggyBankDialog::Show() {
  ModMenu::OverlayDialog<PiggyBankDialog>();
  GameClient::StatEvent::Ad_SavingPig.Trigger(GameClient::StatEvent::One("Open", 1));
}

TakeOutBtn* PiggyBankDialog::Button(size_t i) const {
  // An index past the list and an empty slot both give null, so callers need just one check.
  return i < TakeBtn.size() ? TakeBtn[i].Get() : nullptr;
}

void PiggyBankDialog::Start() {
  Setup();
}

// The first mark sits on the bar where the take-out becomes possible.
void PiggyBankDialog::PlaceMark(engine::ui::Text& mark) const {
  auto* rect = mark.object().GetComponent<engine::ui::RectTransform>();
  auto* bar = progress ? progress->object().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect || !bar || Leve2Num <= 0) return;
  const float width = bar->rect().width;
  // The cast comes before the division, as integer division would give 0 for any first level below
  // the second. With levels 200 and 800 the share is 0.25.
  const float share = std::clamp(static_cast<float>(Leve1Num) / Leve2Num, 0.0f, 1.0f);
  const engine::Vector2 at = rect->anchoredPosition();
  // Measured from the bar's centre: a width of 400 and a share of 0.25 give -200 + 100 = -100. The
  // mark's own height is kept.
  rect->SetAnchoredPosition({-width / 2 + width * share, at.y});
}

void PiggyBankDialog::Setup() {
  // Start and OnUIShow both call this, so whichever comes first does the work and the other
  // returns.
  if (setUp_) return;
  setUp_ = true;
  const PigCongig& pig = DataController::Instance()->pigCongig;
  Leve1Num = pig.Level1;
  Leve2Num = pig.Level2;
  if (Level0Text) Level0Text->SetText(std::to_string(Leve0Num));
  if (Level1Text) {
    Level1Text->SetText(std::to_string(Leve1Num));
    PlaceMark(*Level1Text);
  }
  if (Level2Text) Level2Text->SetText(std::to_string(Leve2Num));
  // The required counts must be in place before ReadCoinNum compares the watched videos with them.
  if (TakeOutBtn* b = Button(0)) b->WatchNum = pig.Ad1;
  if (TakeOutBtn* b = Button(1)) b->WatchNum = pig.Ad2;
  if (TipText) TipText->SetText("提示");
  for (size_t i = 0; i < TakeBtn.size(); ++i)
    if (TakeOutBtn* b = Button(i)) b->ShowOn(false);
}

void PiggyBankDialog::OnUIShow(const QUI::UIArgs& args) {
  LevelDialog::OnUIShow(args);
  Setup();
  ReadCoinNum();
}

void PiggyBankDialog::ReadCoinNum() {
  const CommonService& common = Services::Common();
  for (size_t i = 0; i < TakeBtn.size(); ++i) {
    TakeOutBtn* b = Button(i);
    if (!b) continue;
    // This only switches a button on, never off; Setup and a finished payout do the switching off.
    if (common.WatchNum >= b->WatchNum) b->ShowOn(true);
    b->WatchProgress = common.WatchNum;
    if (b->WatchText)
      b->WatchText->SetText(std::to_string(b->WatchProgress) + "/" + std::to_string(b->WatchNum));
  }
  CoinNum = common.Money;
  // A ceiling of zero or less gives an empty bar instead of a division by zero.
  if (progress)
    progress->SetFillAmount(Leve2Num > 0 ? static_cast<float>(common.Money) / Leve2Num : 0.0f);
  // Payouts use this capped figure: a balance of 900 with a ceiling of 800 shows as 800.
  CoinNum = std::min(CoinNum, Leve2Num);
  for (size_t i = 0; i < TakeBtn.size(); ++i)
    if (TakeOutBtn* b = Button(i); b && b->WatchProgress == b->WatchNum) b->ShowOn(true);
  if (CoinText) CoinText->SetText(std::to_string(CoinNum));
}

void PiggyBankDialog::TakeOut(int index, int multiple) {
  // Checked before the videos, so nobody is sent to watch one while the balance is too low to take
  // out.
  if (CoinNum < Leve1Num) {
    CommonTip::Show(LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_3") + std::to_string(Leve1Num));
    return;
  }
  TakeOutBtn* b = Button(static_cast<size_t>(multiple));
  if (!b) return;
  // A click with videos still owed plays one and pays nothing; the payout needs another click once
  // the count is reached.
  if (b->WatchProgress < b->WatchNum) {
    AdService* ads = AdService::Ins();
    if (!ads) return;
    engine::Ref<PiggyBankDialog> self(this);
    ads->ShowVideo([self] {
      // Done before the dialog is looked up, so the common service is updated even if the dialog
      // was destroyed during the video.
      Services::Common().SetWatchNum();
      PiggyBankDialog* d = self.Get();
      if (!d) return;
      for (size_t i = 0; i < d->TakeBtn.size(); ++i)
        if (TakeOutBtn* t = d->Button(i)) ++t->WatchProgress;
      CommonTip::Show(LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_2"));
      d->ReadCoinNum();
    });
    return;
  }
  // Worked out before the bank is emptied: 500 coins pay 500 from the first button and 1000 from
  // the second.
  const int amount = index * CoinNum;
  engine::LogInfo(LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT") + std::to_string(amount) +
                  LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_1"));
  CommonService& common = Services::Common();
  {
    // The coins and the emptied bank reach the file in one write.
    CommonService::Payout payout(common);
    common.Money = 0;
    // Resetting the count makes both buttons start their videos over for the next payout.
    common.WatchNum = 0;
    common.ChangeItemAmount(ItemType::Coin, amount);
  }
  AudioManager::PlaySfx("Audio/getmoney");
  ReadCoinNum();
  // ReadCoinNum can't switch the buttons off, so it is done here after the refresh.
  for (size_t i = 0; i < TakeBtn.size(); ++i)
    if (TakeOutBtn* t = Button(i)) t->ShowOn(false);
  GameClient::StatEvent::Ad_SavingPig.Trigger(GameClient::StatEvent::One("AdReceive", 1));
}

}  // namespace UI
