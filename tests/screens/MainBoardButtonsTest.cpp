// The main board's hints and side buttons on the shipped template: the spin hint (the turning
// button and its dot), the remove-ads button, the more-games button that the client
// configuration shows after a second, the tutorial button and the trial skin.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "game/GameEvents.h"
#include "screens/GuideBoard.h"
#include "screens/MainBoard.h"
#include "screens/MiscConfig.h"
#include "screens/NoAdDialog.h"
#include "screens/SkinControl.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"

namespace screenstest {
namespace {

class MainBoardButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.ReachMainBoard());
    board = UI::MainBoard::Ins();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->spinAnim);
    ASSERT_TRUE(board->spinRedPoint);
  }
  float WheelAngle() { return board->spinAnim->localEulerAngles().z; }
  Game g;
  UI::MainBoard* board = nullptr;
};

TEST_F(MainBoardButtons, TheSpinButtonTurnsAndShowsItsDotWhileATurnIsToBeHad) {
  EXPECT_TRUE(board->SpinHinted());
  EXPECT_TRUE(board->spinRedPoint->activeSelf());
  const float before = WheelAngle();
  g.world().Steps(10);
  EXPECT_NE(WheelAngle(), before) << "the hint turns the button";
  // Cooling down: still, no dot; the end of the cool-down (the CanSpin event) hints again.
  SpinService::Ins()->WatchAddTime();
  board->CheckSpin(false);
  EXPECT_FALSE(board->SpinHinted());
  EXPECT_FALSE(board->spinRedPoint->activeSelf());
  EXPECT_EQ(WheelAngle(), 0);
  UI::EventManager::CanSpin.Trigger();
  EXPECT_TRUE(board->SpinHinted());
  // No turns left today: the end of a cool-down changes nothing.
  UI::TodayService::Ins()->SetValue(UI::TodayType::SpinCount, UI::MiscConfig::SpinCount());
  UI::EventManager::CanSpin.Trigger();
  EXPECT_FALSE(board->SpinHinted());
  EXPECT_FALSE(board->spinRedPoint->activeSelf());
}

TEST_F(MainBoardButtons, TheRemoveAdsButtonOpensItsDialog) {
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("NoAd"));
  g.world().Steps(5);
  EXPECT_NE(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
}

TEST_F(MainBoardButtons, MoreGamesShowsAfterASecondWhenTheConfigurationSupportsIt) {
  engine::Object* more = board->object().Find("MoreGame/Button");
  ASSERT_NE(more, nullptr);
  GameClient::Client::Ins()->Config->SupportMoreGame = true;
  g.world().Steps(70);
  ASSERT_TRUE(more->activeInHierarchy());
  g.device().ClearCalls();
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("MoreGame/Button"));
  int asked = 0;
  for (const auto& c : g.device().Calls()) asked += c.method == "moreGame";
  EXPECT_EQ(asked, 1);
}

TEST_F(MainBoardButtons, TheTutorialButtonOpensTheLesson) {
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Help"));
  g.world().Steps(5);
  EXPECT_NE(g.world().FindObjectOfType<UI::GuideBoard>(), nullptr);
}

// The trial skin: a watched video puts the offered skin on trial and the board's background
// follows it; playing a level ends the trial.
TEST_F(MainBoardButtons, ATrialSkinChangesTheBackgroundUntilALevelStarts) {
  UI::SkinControl* background = board->object().Find("Background")->GetComponent<UI::SkinControl>();
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("TrySkin"));
  EXPECT_FALSE(UI::SkinControl::TrySkin.has_value()) << "not before the video has run";
  g.world().Steps(30);
  ASSERT_TRUE(UI::SkinControl::TrySkin.has_value());
  EXPECT_EQ(UI::SkinControl::TrySkin->SkinId, 1);
  EXPECT_EQ(background->ShownSkin(), 1);
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Play"));
  EXPECT_FALSE(UI::SkinControl::TrySkin.has_value());
}

}  // namespace
}  // namespace screenstest
