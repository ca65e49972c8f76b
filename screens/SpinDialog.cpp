/*
 * Runs one spin from the click to the payout. OnUIShow loads the prizes and today's count,
 * OnAdClick asks for a video, and its callback calls StartTurn, which draws the result. Update
 * then moves the wheel by frame time until FinishTurn records the spin, starts the rest and pays.
 * _isStarted guards this path: it blocks a second start and the close button, and tells OnUIClose
 * whether a drawn prize is still owed.
 */
#include "screens/SpinDialog.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/Utils.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameEvents.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "screens/AdService.h"
#include "screens/AudioManager.h"
#include "screens/GetItemDialog.h"
#include "screens/MiscConfig.h"
#include "screens/ModMenu.h"
#include "screens/SpinService.h"
#include "screens/SpriteLoad.h"
#include "screens/TodayService.h"
#include "ui/CommonTip.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::SpinDialog, "SpinDialog")
    .field("btn", &UI::SpinDialog::btn)
    .field("bg", &UI::SpinDialog::bg)
    .field("spinCountText", &UI::SpinDialog::spinCountText)
    .field("prizeIcons", &UI::SpinDialog::prizeIcons)
    .field("prizeTexts", &UI::SpinDialog::prizeTexts)
    .method("OnAdClick", &UI::SpinDialog::OnAdClick)
    .method("OnCloseClick", &UI::SpinDialog::OnCloseClick);

namespace UI {

void SpinDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins())
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/SpinDialog"});
}

std::vector<LuckyItem> SpinDialog::LoadPrizes() {
  auto table = Utils::GetLocalJson("SpinData");
  // The exact count matters beyond this function: OnUIShow copies the rows into an array of
  // kSectors, and a longer table would write past its end.
  if (!table || !table->IsArray() || table->Count() != kSectors)
    throw std::runtime_error("[SpinDialog] SpinData must hold " + std::to_string(kSectors) +
                             " rows");
  std::vector<LuckyItem> prizes;
  for (int i = 0; i < kSectors; ++i) prizes.push_back(LuckyItem::FromJson(table->At(i)));
  return prizes;
}

// The clamp holds the result at 1 once t passes TurnTime. At t = 2, u is 0.5 and the result is
// 0.125 * (0.5 * (3 - 15) + 10) = 0.5, half the way.
float SpinDialog::TurnEase(float t) {
  const float u = std::clamp(t / TurnTime, 0.0f, 1.0f);
  return u * u * u * (u * (6 * u - 15) + 10);
}

void SpinDialog::PayPrize(const LuckyItem& prize) {
  if (prize.ItemId == ItemType::None || prize.Amount <= 0) return;
  // The reward dialog grants what it lists.
  GetItemDialog::Show({Item(prize.ItemId, prize.Amount)});
}

void SpinDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  try {
    const std::vector<LuckyItem> prizes = LoadPrizes();
    std::copy(prizes.begin(), prizes.end(), _luckyItems.begin());
  } catch (const std::exception& e) {
    engine::LogError(e.what());
    // A failed load leaves six default entries, so the dialog still opens.
    _luckyItems = {};
  }
  _totalWeight = 0;
  for (size_t i = 0; i < _luckyItems.size(); ++i) {
    const LuckyItem& prize = _luckyItems[i];
    _totalWeight += std::max(prize.Weight(), 0);
    if (i < prizeIcons.size())
      if (engine::ui::Image* icon = prizeIcons[i].Get())
        icon->SetSprite(
            LoadSprite("Atlas/Item#i_item_" + std::to_string(static_cast<int>(prize.ItemId))));
    if (i < prizeTexts.size())
      if (engine::ui::Text* text = prizeTexts[i].Get())
        text->SetText("x" + std::to_string(prize.Amount));
  }
  TodayService* today = TodayService::Ins();
  _spinCount = today ? today->GetValue(TodayType::SpinCount, 0) : 0;
  _isStarted = false;
  _currentTurnTime = 0;
  SetSpinText();
}

void SpinDialog::OnEnable() {
  engine::Ref<SpinDialog> self(this);
  // The handler checks a Ref instead of using this, so an event that finds the dialog gone does
  // nothing. Update applies the full button condition again when it next runs.
  canSpinListener_ = EventManager::CanSpin.Register([self](const GameEvent&, const GameEventArgs&) {
    if (SpinDialog* d = self.Get(); d && d->btn) d->btn->SetActive(true);
  });
}

void SpinDialog::OnDisable() {
  if (canSpinListener_) EventManager::CanSpin.Remove(canSpinListener_);
  canSpinListener_ = 0;
}

void SpinDialog::SetSpinText() {
  if (!spinCountText) return;
  const int total = MiscConfig::SpinCount();
  spinCountText->SetText(
      LocalizedUtil::T("UI_SPINDIALOG_SETSPINTEXT", {total - _spinCount, total}));
}

void SpinDialog::OnAdClick() {
  if (_isStarted) return;
  // Checked before the video, so nobody watches one with no turn left today.
  if (_spinCount >= MiscConfig::SpinCount()) {
    CommonTip::Show(LocalizedUtil::T("UI_SPINDIALOG_ONADCLICK"));
    return;
  }
  AdService* ads = AdService::Ins();
  if (!ads) return;
  engine::Ref<SpinDialog> self(this);
  ads->ShowVideo([self] {
    // The video may end after the dialog has gone, or while a turn from another video is running;
    // neither starts a turn.
    if (SpinDialog* d = self.Get(); d && !d->_isStarted) d->StartTurn();
  });
}

void SpinDialog::StartTurn() {
  if (btn) btn->SetActive(false);
  ++_spinCount;  // counted in today's values with the prize, when the turn ends
  SetSpinText();
  _currentTurnTime = 0;
  _luckyIndex = LuckyItem::Draw(_luckyItems, world().random());
  GameClient::StatEvent::Ad_LuckySpin.Trigger(GameClient::StatEvent::One("Ad_LuckySpin", 1));
  if (_luckyIndex < 0) return;
  _isStarted = true;
  // The wheel turns towards negative angles: index 1 ends at -(90 + 360 * 5) = -1890 degrees.
  _finalAngle = -(_sectorsAngles[static_cast<size_t>(_luckyIndex)] + 360.0f * TurnNum);
}

float SpinDialog::WheelAngle() const {
  engine::Object* wheel = bg.Get();
  return wheel ? wheel->localEulerAngles().z : 0.0f;
}

void SpinDialog::Update() {
  SpinService* spin = SpinService::Ins();
  // Without the service there is no rest. So canSpin is false only when spin exists, which the
  // countdown text below relies on.
  const bool canSpin = spin ? spin->CanSpin() : true;
  if (spinCountText) {
    if (canSpin)
      SetSpinText();
    else
      spinCountText->SetText(spin->TimeCountDownStr());
  }
  if (btn) btn->SetActive(_spinCount < MiscConfig::SpinCount() && canSpin && !_isStarted);
  if (!_isStarted) return;
  _currentTurnTime += world().time().deltaTime;
  if (_currentTurnTime < TurnTime) {
    // Going from 0 to -1890, the wheel stands at -945 after 2 s.
    const float angle = _startAngle + (_finalAngle - _startAngle) * TurnEase(_currentTurnTime);
    if (engine::Object* wheel = bg.Get()) wheel->SetLocalEulerAngles({0, 0, angle});
    return;
  }
  // A frame can step past TurnTime, so the wheel is set to the exact final angle before the
  // payout.
  if (engine::Object* wheel = bg.Get()) wheel->SetLocalEulerAngles({0, 0, _finalAngle});
  FinishTurn();
}

void SpinDialog::FinishTurn() {
  // Cleared before paying, so an OnUIClose that comes during the payout does not pay again.
  _isStarted = false;
  // Drops the whole turns and keeps the sign: -1890 becomes -90, the same position, from which the
  // next turn starts.
  _startAngle = std::fmod(_finalAngle, 360.0f);
  // Today's spin count, the cool-down and the prize reach the file in one write: a process
  // killed after a spin neither spins again for free nor loses the prize.
  CommonService::Payout payout(Services::Common());
  if (TodayService* today = TodayService::Ins()) {
    today->SetValue(TodayType::SpinCount, _spinCount);
    today->Save();
  }
  if (SpinService* spin = SpinService::Ins()) spin->WatchAddTime();
  if (_luckyIndex >= 0) PayPrize(_luckyItems[static_cast<size_t>(_luckyIndex)]);
  _luckyIndex = -1;
}

void SpinDialog::OnCloseClick() {
  if (_isStarted) return;
  QUI::UIStack::CloseGroupOf(object());
}

// A dialog closed while its wheel turns (the back key, a home button) pays the drawn prize
// now: the video was watched and the turn counted.
void SpinDialog::OnUIClose() {
  if (_isStarted) FinishTurn();
  QUI::UIBehaviour::OnUIClose();
}

}  // namespace UI
