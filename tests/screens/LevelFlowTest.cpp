// The level flow on the real in-game page: the 1.5 s start, the holds of the dialogs over
// it, the pause on return from the background, and the level-end rules of the dialogs.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "client/Client.h"
#include "game/DataController.h"
#include "game/GameProps.h"
#include "game/Services.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/GameBoard.h"
#include "screens/GetCoinDialog.h"
#include "screens/LevelDialog.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/PauseDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/WinDialog.h"
#include "ui/UIStack.h"

namespace screenstest {
namespace {

// Drives one level through its start, its holds and its dialogs, and checks after each step
// whether the level is live. The fixture taps Play but does not wait, so each test begins inside
// the start delay and calls UntilLive itself when it needs a running level. Live reads the
// isGameStart flag that the start timer, the dialogs and the props all act on, which is why most
// checks come in pairs: stopped while something holds it, live once that is gone. Frames advance
// by hand, and 30 of them make 3 seconds.
class LevelFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.ReachMainBoard());
    ASSERT_TRUE(g.TapIn<UI::MainBoard>("Play"));
  }
  bool Live() { return g.Data().isGameStart; }
  // The in-game page is the open page on top of the menu root.
  bool OnStack() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    UI::GameBoard* board = UI::GameBoard::Ins();
    // The null checks come first because either page may not exist. The count of two stands for
    // the menu root and the in-game page, so a page too many or too few fails as well.
    return menu && board && menu->Pages.size() == 2 && !menu->IsDialogShow() &&
           QUI::UIStack::GroupOf(board->object()) != nullptr;
  }
  Game g;
};

TEST_F(LevelFlow, TheLevelGoesLiveOneAndAHalfSecondsAfterTheShowAndNotBefore) {
  EXPECT_FALSE(Live());
  // The clock is read right after the fixture's Play tap. A frame lasts 0.1 s, so the tolerance of
  // 0.25 allows for about two frames of rounding.
  const double shown = g.world().time().time;
  ASSERT_TRUE(g.UntilLive());
  EXPECT_NEAR(g.world().time().time - shown, UI::GameBoard::kStartDelay, 0.25);
}

// The start falls due while the dialog is open. It must be held back but not lost: closing the
// dialog makes the level live with no second wait.
TEST_F(LevelFlow, TheStartTimerNeverMakesTheLevelLiveUnderADialog) {
  UI::GetCoinDialog::Show();
  g.world().Steps(30);  // 3 s: the start came due under the dialog
  EXPECT_FALSE(Live());
  ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Close"));
  EXPECT_TRUE(Live()) << "the start that came due goes live once the dialog closes";
}

// Home is tapped before the start delay has run out. The 3 seconds that follow are longer than the
// delay, so a timer left running would make the level live here and fail the test.
TEST_F(LevelFlow, LeavingThePageCancelsTheStart) {
  UI::PauseDialog::Show(false);
  ASSERT_TRUE(g.TapIn<UI::PauseDialog>("Panel/Home"));
  ASSERT_TRUE(g.ReachMainBoard());
  g.world().Steps(30);
  EXPECT_FALSE(Live());
  EXPECT_FALSE(g.Data().isingame);
}

TEST_F(LevelFlow, ADialogThatClosesLeavesTheLevelAsItFoundIt) {
  ASSERT_TRUE(g.UntilLive());
  // Two dialogs: closing the upper one keeps the level stopped for the lower one.
  UI::PauseDialog::Show(false);
  // Opened over the pause dialog, so two holds are in place and closing this one removes just its
  // own; isPause must stay set for the dialog below.
  UI::GetCoinDialog::Show();
  ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Close"));
  EXPECT_FALSE(Live());
  EXPECT_TRUE(g.Data().isPause);
  ASSERT_TRUE(g.TapIn<UI::PauseDialog>("Panel/Resume"));
  EXPECT_TRUE(Live());
  EXPECT_FALSE(g.Data().isPause);
  // A level stopped by something else (a prop's animation) stays stopped after a dialog.
  g.Data().isGameStart.Hold();
  UI::GetCoinDialog::Show();
  ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Close"));
  EXPECT_FALSE(Live());
}

// The shuffle stops the level too, and it ends while the pause dialog is open. Its end must not
// start the clock; that is left to Resume.
TEST_F(LevelFlow, AShuffleThatLandsUnderThePauseDialogKeepsTheClockStopped) {
  ASSERT_TRUE(g.UntilLive());
  UI::Services::Common().ChangeItemAmount(ItemType::Refresh, 1);
  GameProps* props = g.world().FindObjectOfType<GameProps>();
  ASSERT_NE(props, nullptr);
  props->ResetBoard();
  ASSERT_TRUE(props->Shuffling());
  UI::PauseDialog::Show(false);
  ASSERT_TRUE(g.world().RunUntil([&] { return !props->Shuffling(); }, 10));
  // Taken after the shuffle has ended, so the 2 seconds that follow are held by the dialog alone.
  // The comparison is exact because a stopped clock must not move at all.
  const float left = g.Data().time;
  g.world().Steps(20);
  EXPECT_FALSE(Live());
  EXPECT_EQ(g.Data().time, left) << "the clock stands while the pause dialog is open";
  ASSERT_TRUE(g.TapIn<UI::PauseDialog>("Panel/Resume"));
  EXPECT_TRUE(Live());
}

// The first return opens the pause dialog, with showInter set. On the second the level is already
// stopped by that dialog, so no other may be stacked on it.
TEST_F(LevelFlow, ReturningFromTheBackgroundPausesALiveLevelOnce) {
  ASSERT_TRUE(g.UntilLive());
  g.world().SetPaused(true);
  g.world().SetPaused(false);
  g.world().Step();
  EXPECT_EQ(g.world().FindObjectsOfType<UI::PauseDialog>().size(), 1u);
  EXPECT_TRUE(g.world().FindObjectOfType<UI::PauseDialog>()->showInter);
  g.world().SetPaused(true);
  g.world().SetPaused(false);
  g.world().Step();
  EXPECT_EQ(g.world().FindObjectsOfType<UI::PauseDialog>().size(), 1u);
}

TEST_F(LevelFlow, TheAttemptAdComesEveryThirdFinishedAttempt) {
  ASSERT_TRUE(g.UntilLive());
  // Counts over the whole device log without clearing it, so each value is a running total.
  auto inters = [&] {
    int n = 0;
    for (const auto& c : g.device().Calls()) n += c.method == "showInterAds";
    return n;
  };
  std::vector<int> seen;
  for (int attempt = 1; attempt <= 6; ++attempt) {
    UI::LevelDialog::CountAttempt(attempt % 2 ? "win" : "lose");
    seen.push_back(inters());
  }
  // Wins and losses share one counter: the ad comes at attempt 3, a win, and at attempt 6, a loss.
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2}));
}

// The player starts with no coins, so the first tap is refused and the dialog keeps holding the
// level. After 350 are added the second tap takes 300, which leaves 50, closes the dialog and
// makes the level live.
TEST_F(LevelFlow, ReviveByCoinsNeedsThreeHundredCoins) {
  ASSERT_TRUE(g.UntilLive());
  ReviveDialog::Show();
  ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Coins"));
  EXPECT_NE(g.world().FindObjectOfType<ReviveDialog>(), nullptr) << "stays open without coins";
  EXPECT_FALSE(Live());
  UI::Services::Common().ChangeItemAmount(ItemType::Coin, 350);
  ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Coins"));
  g.world().Step();
  EXPECT_EQ(g.world().FindObjectOfType<ReviveDialog>(), nullptr);
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), 50);
  EXPECT_TRUE(Live());
}

// Tries the same button three times: no video ready, a video closed early, and one watched
// through. The first two must leave the dialog open and the level stopped, so that the player can
// try again.
TEST_F(LevelFlow, AVideoNotWatchedToTheEndPaysNothing) {
  ASSERT_TRUE(g.UntilLive());
  g.device().videoReady = false;
  ReviveDialog::Show();
  ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Video"));
  g.world().Steps(30);
  EXPECT_NE(g.world().FindObjectOfType<ReviveDialog>(), nullptr);
  EXPECT_FALSE(Live());
  g.device().videoReady = true;
  g.device().videoClosedEarly = true;  // shown, closed before its end
  ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Video"));
  g.world().Steps(30);
  EXPECT_NE(g.world().FindObjectOfType<ReviveDialog>(), nullptr);
  EXPECT_FALSE(Live());
  g.device().videoClosedEarly = false;
  ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Video"));
  g.world().Steps(30);
  EXPECT_EQ(g.world().FindObjectOfType<ReviveDialog>(), nullptr);
  EXPECT_TRUE(Live());
}

TEST_F(LevelFlow, TheCoinVideoPaysOnlyWhenWatched) {
  UI::GetCoinDialog::Show();
  ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Video"));
  g.world().Steps(30);
  // An absolute amount, which holds because a new player has no coins.
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), 50);
  EXPECT_EQ(g.world().FindObjectOfType<UI::GetCoinDialog>(), nullptr);
}

// A video that ends after its dialog was closed pays, and closes nothing else: the in-game
// page stays open under it.
TEST_F(LevelFlow, AVideoEndingAfterItsDialogClosedLeavesTheInGamePageOpen) {
  UI::LevelDialog::Play(5);  // no lesson over the page
  ASSERT_TRUE(g.UntilLive());
  UI::GetCoinDialog::Show();
  ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Video"));
  // Tapped before any frames are run for the video, so its end arrives when the dialog is already
  // gone. The coins must still come.
  ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Close"));
  g.world().Steps(30);
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), 50);
  EXPECT_TRUE(OnStack()) << "the in-game page is still open";
  EXPECT_TRUE(Live());

  // The same order of taps for the bar dialog, whose payout is a bar length of 8 instead of coins.
  UI::AddSquareBarDialog::Show();
  ASSERT_TRUE(g.TapIn<UI::AddSquareBarDialog>("Panel/OnAdClick"));
  ASSERT_TRUE(g.TapIn<UI::AddSquareBarDialog>("Panel/Close"));
  g.world().Steps(30);
  EXPECT_EQ(g.Data().eliminateAreaLength, 8);
  EXPECT_TRUE(OnStack()) << "the in-game page is still open";
  EXPECT_TRUE(Live());
}

// Stopping must put the icon back to angle 0 at once, not just freeze it where it was. The three
// frames after the stop show that nothing goes on turning it. Taking the shuffle through
// ResetBoard has to end the hint in the same way, with no call to switch it off.
TEST_F(LevelFlow, TheShuffleHintTurnsTheIconUntilStoppedOrTheShuffleIsTaken) {
  ASSERT_TRUE(g.UntilLive());
  UI::GameBoard* board = UI::GameBoard::Ins();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->refreshIcon);
  auto angle = [&] { return board->refreshIcon->localEulerAngles().z; };
  board->ShowOrHideRefreshIConTween(true);
  g.world().Steps(3);
  EXPECT_NE(angle(), 0);
  board->ShowOrHideRefreshIConTween(false);
  EXPECT_EQ(angle(), 0);
  g.world().Steps(3);
  EXPECT_EQ(angle(), 0);
  board->ShowOrHideRefreshIConTween(true);
  g.world().Steps(3);
  board->ResetBoard();
  EXPECT_FALSE(board->RefreshIconTweening());
  EXPECT_EQ(angle(), 0);
}

}  // namespace
}  // namespace screenstest
