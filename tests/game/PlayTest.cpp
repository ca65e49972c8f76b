// Whole levels played headless by bots that read the board and tap through the hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "PlayHarness.h"
#include "game/DataController.h"
#include "game/GameTestBoard.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"

namespace gametest {
namespace {

// Greedy: finish a kind already in the bar (two, then one), else take the kind with the most
// free tiles.
SquareCell* GreedyChoice(Harness& h) {
  auto free = h.FreeTiles();
  if (free.empty()) return nullptr;
  std::map<int, int> inBar, onBoard;
  for (int k : h.BarKinds()) ++inBar[k];
  for (SquareCell* c : free) ++onBoard[h.Kind(c)];
  SquareCell* best = nullptr;
  std::pair<int, int> bestScore{-1, -1};
  for (SquareCell* c : free) {
    int k = h.Kind(c);
    std::pair<int, int> score{inBar[k], onBoard[k]};
    if (score > bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

// Never completes a triple when it can help it: prefers kinds absent from the bar.
SquareCell* AvoidingChoice(Harness& h) {
  auto free = h.FreeTiles();
  if (free.empty()) return nullptr;
  std::map<int, int> inBar;
  for (int k : h.BarKinds()) ++inBar[k];
  SquareCell* best = nullptr;
  int bestCount = 99;
  for (SquareCell* c : free) {
    int n = inBar[h.Kind(c)];
    if (n < bestCount) {
      bestCount = n;
      best = c;
    }
  }
  return best;
}

// Plays until the win or lose dialog is asked for (or `maxTaps`), checking the invariants
// whenever the board has settled, which it does after every `settleEvery` taps (between them
// one frame passes, as with a quick player). `onRevive` runs when the revive dialog is asked
// for.
void Play(Harness& h, SquareCell* (*choose)(Harness&), int maxTaps,
          const std::function<void()>& onRevive = {}, int settleEvery = 1) {
  int revives = 0;
  for (int tap = 0; tap < maxTaps; ++tap) {
    if (h.LogCount("[WinDialog] Show") > 0 || h.LogCount("[LoseDialog] Show") > 0) return;
    if (h.LogCount("[ReviveDialog] Show") > revives) {
      ++revives;
      if (onRevive) onRevive();
      h.Settle();
      ASSERT_EQ(h.CheckInvariants(), "") << "after the revive";
      continue;
    }
    SquareCell* c = choose(h);
    ASSERT_NE(c, nullptr) << "no free tile, bar " << h.BarKinds().size();
    ASSERT_TRUE(h.Tap(c)) << "the hit test missed a free tile";
    if ((tap + 1) % settleEvery != 0 && h.Data().eliminateAreaOccupation < 5) {
      h.world().Step();
      continue;
    }
    h.Settle();
    ASSERT_EQ(h.CheckInvariants(), "") << "after tap " << tap;
  }
}

// Levels 1-4 deal three kinds, which cannot jam the seven-slot bar; level 5 is the first
// level that can be lost.
constexpr int kEasyLevels = 4;
constexpr int kFirstLosableLevel = kEasyLevels + 1;

// Plays the level with `choose`, taking the revive when it is offered; true when won. Each
// attempt ends in exactly one win or lose dialog.
bool PlayToTheEnd(Harness& h, int level, SquareCell* (*choose)(Harness&)) {
  h.world().log().Clear();
  EXPECT_TRUE(h.Start(level)) << "level " << level;
  EXPECT_EQ(h.CheckInvariants(), "") << "level " << level << " at start";
  const int tiles = h.Data().squareLeft;
  Play(
      h, choose, tiles + 5, [&] { h.Board().Revive(); }, 3);
  const int wins = h.LogCount("[WinDialog] Show"), losses = h.LogCount("[LoseDialog] Show");
  EXPECT_EQ(wins + losses, 1) << "level " << level;
  EXPECT_EQ(h.LogCount("[Template]"), 0);
  if (wins != 1) return false;
  EXPECT_EQ(h.Data().squareLeft, 0);
  EXPECT_TRUE(h.BoardTiles().empty());
  return true;
}

TEST(Play, AnyBotWinsTheThreeKindLevelsWithoutARevive) {
  Harness h(7);
  for (auto* choose : {GreedyChoice, AvoidingChoice})
    for (int level = 1; level <= kEasyLevels; ++level) {
      EXPECT_TRUE(PlayToTheEnd(h, level, choose)) << "level " << level;
      EXPECT_EQ(h.LogCount("[ReviveDialog] Show"), 0) << "level " << level;
    }
}

// The greedy player wins most deals of the levels after (the level table's generator aims
// its win rate from 97 % at level 5 down to about 80 % at level 20; the revive adds more).
TEST(Play, AGreedyBotWinsMostOfTheNextLevels) {
  Harness h(7);
  int wins = 0;
  for (int level = kFirstLosableLevel; level <= 20; ++level)
    wins += PlayToTheEnd(h, level, GreedyChoice);
  EXPECT_GE(wins, 12) << "of 16";
}

TEST(Play, ABotThatAvoidsTriplesGetsTheReviveThenTheLoss) {
  Harness h(11);
  ASSERT_TRUE(h.Start(kFirstLosableLevel));
  Play(h, AvoidingChoice, 400, [&] {
    EXPECT_EQ(h.Data().failTimes, 1);
    h.Board().Revive();
    EXPECT_EQ(h.Data().eliminateAreaOccupation, 4);
  });
  EXPECT_EQ(h.LogCount("[ReviveDialog] Show"), 1);
  EXPECT_EQ(h.LogCount("[LoseDialog] Show"), 1);
  EXPECT_EQ(h.Data().failTimes, 2);
  EXPECT_EQ(h.LogCount("[WinDialog] Show"), 0);
}

}  // namespace
}  // namespace gametest
