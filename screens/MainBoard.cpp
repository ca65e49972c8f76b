/*
 * Runs the home page: showing it or coming back to it re-reads the player's level, the day's spins
 * and the gift flag and writes them into the widgets. The wheel hint lives in one flag, set by
 * CheckSpin and read by Update to turn the wheel frame by frame. The CanSpin event, registered in
 * OnEnable and removed in OnDisable, can switch the hint on while the page stays open. Most button
 * handlers just open another page; the play button must first get a level initialised.
 */
#include "screens/MainBoard.h"

#include <algorithm>
#include <cmath>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameEvents.h"
#include "game/Services.h"
#include "game/guide/GuideControllers.h"
#include "screens/GameBoard.h"
#include "screens/GameController.h"
#include "screens/GiftDialog.h"
#include "screens/GuideBoard.h"
#include "screens/LevelBoard.h"
#include "screens/MiscConfig.h"
#include "screens/ModMenu.h"
#include "screens/SettingDialog.h"
#include "screens/ShopDialog.h"
#include "screens/SignDialog.h"
#include "screens/SkinControl.h"
#include "screens/SpinDialog.h"
#include "screens/SpinService.h"
#include "screens/ThemeDialog.h"
#include "screens/TodayService.h"

ENGINE_COMPONENT(UI::MainBoard, "MainBoard")
    .field("spinAnim", &UI::MainBoard::spinAnim)
    .field("LevelText", &UI::MainBoard::LevelText)
    .field("spinRedPoint", &UI::MainBoard::spinRedPoint)
    .field("giftBox", &UI::MainBoard::giftBox)
    .method("OnGameClick", &UI::MainBoard::OnGameClick)
    .method("OnMenuClick", &UI::MainBoard::OnMenuClick)
    .method("OnSpinClick", &UI::MainBoard::OnSpinClick)
    .method("GiftOnClick", &UI::MainBoard::GiftOnClick)
    .method("OnGiftClick", &UI::MainBoard::OnGiftClick)
    .method("OnPhotoClick", &UI::MainBoard::OnPhotoClick)
    .method("OnSignClick", &UI::MainBoard::OnSignClick)
    .method("ShopOnClick", &UI::MainBoard::ShopOnClick)
    .method("OnsettingOnclick", &UI::MainBoard::OnsettingOnclick)
    .method("OnMoreGameClick", &UI::MainBoard::OnMoreGameClick)
    .method("OnVipClick", &UI::MainBoard::OnVipClick)
    .method("GiodeShow", &UI::MainBoard::GiodeShow)
    .method("CheckGiftBox", &UI::MainBoard::CheckGiftBox)
    .method("SetSpinRedPoint", &UI::MainBoard::SetSpinRedPoint)
    .method("CheckSpin", &UI::MainBoard::CheckSpin);

namespace UI {

void MainBoard::Show() {
  if (ModMenu* menu = ModMenu::Ins()) Group = menu->Cover(std::vector<std::string>{"UI/MainBoard"});
}

int MainBoard::PlayLevel() {
  const int total = Services::Levels().TotalLevel;
  const int level = Services::Common().Level();
  // With 200 levels in the table, player level 201 gives 200. A total of 0 or less applies no cap.
  return total > 0 ? std::min(level, total) : level;
}

void MainBoard::OnUIShow(const QUI::UIArgs& args) {
  QUI::SingleUiBehaviour<MainBoard>::OnUIShow(args);
  SetSpinRedPoint();
  // Runs after SetSpinRedPoint because both write the same dot, and the answer given here is the
  // one that must stay.
  CheckSpin(false);
  Refresh();
}

void MainBoard::OnUIResume(bool fromCover) {
  QUI::SingleUiBehaviour<MainBoard>::OnUIResume(fromCover);
  CheckSpin(false);
  Refresh();
}

void MainBoard::OnEnable() {
  // The callback captures a Ref instead of a raw pointer, so an event that arrives after the board
  // is gone does nothing.
  engine::Ref<MainBoard> self(this);
  canSpinListener_ = EventManager::CanSpin.Register([self](const GameEvent&, const GameEventArgs&) {
    if (MainBoard* b = self.Get()) b->CheckSpin(true);
  });
}

void MainBoard::OnDisable() {
  EventManager::CanSpin.Remove(canSpinListener_);
  canSpinListener_ = 0;
}

void MainBoard::Update() {
  engine::Object* wheel = spinAnim.Get();
  if (!spinning_ || !wheel) return;
  const float dt = static_cast<float>(world().time().unscaledDeltaTime);
  const engine::Vector3 e = wheel->localEulerAngles();
  // At 90 degrees per second a frame of 0.02 s takes 1.8 degrees off z, and fmod keeps the angle
  // within one turn. The step uses unscaled time, so it does not follow the game's time scale.
  wheel->SetLocalEulerAngles({e.x, e.y, std::fmod(e.z - kSpinDegreesPerSecond * dt, 360.0f)});
}

void MainBoard::CheckSpin(bool timeCountEnd) {
  // The wheel is set upright before the decision, so a hint that ends does not leave it stopped at
  // an odd angle.
  if (engine::Object* wheel = spinAnim.Get()) wheel->SetLocalEulerAngles({0, 0, 0});
  TodayService* today = TodayService::Ins();
  SpinService* spin = SpinService::Ins();
  const int n = today ? today->GetValue(TodayType::SpinCount, 0) : 0;
  // The daily limit holds in either case; timeCountEnd only skips the cool-down question. With a
  // limit of 5 and 5 spins used, the hint stays off even when the cool-down has just ended. A
  // missing SpinService counts as ready, a missing TodayService as no spins used.
  spinning_ = n < MiscConfig::SpinCount() && (timeCountEnd || !spin || spin->CanSpin());
  if (spinRedPoint) spinRedPoint->SetActive(spinning_);
}

void MainBoard::Refresh() {
  if (auto* ads = GameClient::AdsModule::Current()) ads->ShowBanner("", {}, {});
  CheckGiftBox();
  // The label shows the capped level, the same number that OnGameClick passes to Init.
  _level = PlayLevel();
  if (LevelText) LevelText->SetText(LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", {_level}));
}

void MainBoard::OnGameClick() {
  SkinControl::TrySkin.reset();
  // The game page opens only when Init returns true; otherwise the player stays on the home page,
  // with TrySkin already cleared.
  if (!GameController::Instance()->Init(PlayLevel(), true)) return;
  GameBoard::Show();
}

void MainBoard::OnMenuClick() {
  LevelBoard::Show();
}
void MainBoard::OnSpinClick() {
  SpinDialog::Show();
}
void MainBoard::GiftOnClick() {
  GiftDialog::Show();
}
void MainBoard::OnPhotoClick() {
  ThemeDialog::Show();
}
void MainBoard::OnSignClick() {
  SignDialog::Show();
}
void MainBoard::ShopOnClick() {
  ShopDialog::Show(ItemType::None);
}
void MainBoard::OnsettingOnclick() {
  SettingDialog::Show();
}
void MainBoard::OnMoreGameClick() {
  if (auto* host = GameClient::Client::Ins(); host && host->Native) host->Native->MoreGame();
}
// The main board's own tutorial when the page carries one, else the in-game lesson overlay.
void MainBoard::GiodeShow() {
  if (GuideControllers* guide = GuideControllers::Ins()) return guide->Novice(PlayLevel());
  GuideBoard::Show(PlayLevel());
}

void MainBoard::CheckGiftBox() {
  // The box is visible while the GiftBox flag is false; Refresh repeats this test on show and
  // resume.
  if (giftBox) giftBox->SetActive(!Services::Common().GiftBox);
}

void MainBoard::SetSpinRedPoint() {
  SpinService* spin = SpinService::Ins();
  if (spinRedPoint) spinRedPoint->SetActive(spin && !spin->CanSpin());
}

}  // namespace UI
