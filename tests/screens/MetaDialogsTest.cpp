// The meta-game's dialogs on their shipped templates: the sign-in dialog with every day of the
// week taken, the spin that pays once when its dialog closes mid-turn, the settings switches,
// and the help dialog's time scale.
#include <gtest/gtest.h>

#include <map>

#include "MetaHarness.h"
#include "engine/io/EngineIo.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/Services.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"
#include "screens/HelpDialog.h"
#include "screens/SettingDialog.h"
#include "screens/SignDialog.h"
#include "screens/SignService.h"
#include "screens/SpinDialog.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"

namespace screenstest {
namespace {

using QPlugin::Security::PlayerPrefsAES;

template <typename T>
T* Open(MetaHarness& h) {
  h.world.Steps(2);
  return h.world.FindObjectOfType<T>();
}

TEST(SignDialog, FirstStartOffersDayOneWithNoDayTaken) {
  MetaHarness h;
  UI::Services::LoadServices();
  UI::SignDialog::Show();
  auto* d = Open<UI::SignDialog>(h);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Items().size(), 7u);
  EXPECT_EQ(d->TodayItem(), d->Items()[0].Get());
  for (const auto& item : d->Items()) EXPECT_TRUE(item->coinObj->activeSelf());
  EXPECT_EQ(d->Items()[0]->dayText->text(), "Day 1");
  EXPECT_EQ(d->Items()[6]->coinText->text(), "+150");
  EXPECT_TRUE(d->btns[0]->activeSelf());
  // Taken once, however many buttons (or late videos) follow.
  d->SignIn(false);
  d->SignIn(true);
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), 20);
  EXPECT_EQ(UI::SignService::Ins()->SignedCount(), 1);
  EXPECT_FALSE(d->btns[0]->activeSelf());
  EXPECT_TRUE(d->alreadyGetObj->activeSelf());
}

TEST(SignDialog, AWeekCompleteBeforeMidnightStartsANewWeekAfterIt) {
  MetaHarness h;
  // Day 7 was taken yesterday evening and the game stayed open: no eighth day is looked for.
  PlayerPrefsAES::SetLong("LastSignTime", UI::TimeUtil::TodayStamp(UI::TimeUtil::Timestamp()) - 60);
  PlayerPrefsAES::SetInt("SignedCount", 7);
  UI::Services::LoadServices();
  UI::SignDialog::Show();
  auto* d = Open<UI::SignDialog>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->TodayItem(), d->Items()[0].Get());
  for (const auto& item : d->Items()) EXPECT_FALSE(item->tickObj->activeSelf());
  d->OnSignClick();
  EXPECT_EQ(UI::SignService::Ins()->SignedCount(), 1);
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), 20);
}

TEST(SignDialog, AWeekCompletedTodayHasNoDayToTake) {
  MetaHarness h;
  PlayerPrefsAES::SetLong("LastSignTime", UI::TimeUtil::Timestamp());
  PlayerPrefsAES::SetInt("SignedCount", 7);
  UI::Services::LoadServices();
  UI::SignDialog::Show();
  auto* d = Open<UI::SignDialog>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->TodayItem(), nullptr);
  for (const auto& item : d->Items()) EXPECT_TRUE(item->tickObj->activeSelf());
  EXPECT_FALSE(d->btns[0]->activeSelf());
  d->OnSignClick();
  EXPECT_EQ(UI::SignService::Ins()->SignedCount(), 7);
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), 0);
}

TEST(SpinDialog, ClosingDuringTheTurnPaysTheDrawnPrizeOnce) {
  MetaHarness h;
  UI::Services::LoadServices();
  UI::SpinDialog::Show();
  auto* d = Open<UI::SpinDialog>(h);
  ASSERT_NE(d, nullptr);
  std::map<ItemType, int> before;
  for (ItemType t : UI::CommonService::kTypes) before[t] = UI::Services::Common().GetItemAmount(t);
  d->StartTurn();  // what the completed video starts
  ASSERT_TRUE(d->IsStarted());
  const std::vector<UI::LuckyItem> prizes = UI::SpinDialog::LoadPrizes();
  const UI::LuckyItem prize = prizes[static_cast<size_t>(d->LuckyIndex())];
  // Counted with the prize, when the turn ends: a kill during the turn costs neither.
  EXPECT_EQ(UI::TodayService::Ins()->GetValue(UI::TodayType::SpinCount, 0), 0);
  h.world.Steps(30);
  d->OnCloseClick();  // refused while turning
  ASSERT_TRUE(d->IsStarted());
  h.root->Back(true);  // closed another way
  h.world.Steps(300);
  for (ItemType t : UI::CommonService::kTypes)
    EXPECT_EQ(UI::Services::Common().GetItemAmount(t),
              before[t] + (t == prize.ItemId ? prize.Amount : 0));
  EXPECT_FALSE(SpinService::Ins()->CanSpin());
  EXPECT_EQ(UI::TodayService::Ins()->GetValue(UI::TodayType::SpinCount, 0), 1);
}

TEST(SpinDialog, TheWheelStopsOnTheDrawnSectorAfterFourSeconds) {
  MetaHarness h;
  UI::Services::LoadServices();
  UI::SpinDialog::Show();
  auto* d = Open<UI::SpinDialog>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(UI::SpinDialog::TurnEase(0), 0);
  EXPECT_FLOAT_EQ(UI::SpinDialog::TurnEase(2), 0.5f);
  EXPECT_FLOAT_EQ(UI::SpinDialog::TurnEase(4), 1);
  d->StartTurn();
  const int sector = d->LuckyIndex();
  h.world.Steps(60);  // 1 s: still turning
  EXPECT_TRUE(d->IsStarted());
  h.world.Steps(200);
  EXPECT_FALSE(d->IsStarted());
  float angle = std::fmod(d->WheelAngle(), 360.0f);
  if (angle < 0) angle += 360;
  EXPECT_NEAR(angle, 360 - UI::SpinDialog::_sectorsAngles[static_cast<size_t>(sector)], 0.5);
  // Resting now: no turn offered, the label counts down.
  h.world.Step();
  EXPECT_FALSE(d->btn->activeSelf());
  EXPECT_EQ(d->spinCountText->text().substr(0, 3), "00:");  // the clock text of the rest
}

TEST(SettingDialog, AQuietMusicShowsOffAndSwitchingOnStoresFullVolume) {
  MetaHarness h;
  engine::EngineIo::Of(h.world).settings().SetFloat("MusicVol", 0.05f);
  h.root->Spawn("UI/AudioManager");
  ASSERT_NE(UI::AudioManager::Ins(), nullptr);
  SettingDialog::Show();
  auto* d = Open<SettingDialog>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->MusicToggle->isOn());
  EXPECT_TRUE(d->VideoToggle->isOn());
  d->MusicToggle->SetIsOn(true);
  EXPECT_FLOAT_EQ(engine::EngineIo::Of(h.world).settings().GetFloat("MusicVol", -1), 1.0f);
  d->VideoToggle->SetIsOn(false);
  EXPECT_FLOAT_EQ(engine::EngineIo::Of(h.world).settings().GetFloat("SfxVol", -1), 0.0f);
}

TEST(HelpDialog, GameTimeStandsStillUntilItIsLeftHoweverItIsLeft) {
  MetaHarness h;
  UI::Services::LoadServices();
  UI::HelpDialog::Show();
  auto* d = Open<UI::HelpDialog>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(h.world.time().timeScale, 0.0f);
  d->OnClick();  // to page 2
  EXPECT_EQ(h.world.time().timeScale, 0.0f);
  d->OnClick();  // closes
  h.world.Steps(2);
  EXPECT_EQ(h.world.time().timeScale, 1.0f);
  EXPECT_TRUE(UI::Services::Common().GuideDone());
  // Closed from below (back to an earlier group) and destroyed without a close.
  h.world.SetTimeScale(0.5f);
  UI::HelpDialog::Show();
  d = Open<UI::HelpDialog>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(h.world.time().timeScale, 0.0f);
  h.world.Destroy(&d->object());
  h.world.Steps(2);
  EXPECT_EQ(h.world.time().timeScale, 0.5f);
}

}  // namespace
}  // namespace screenstest
