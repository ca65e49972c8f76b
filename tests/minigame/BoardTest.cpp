// The number-pair board in its developer scene, on levels built for the tests (TestLevels.h):
// pairs, selection, cover, the clock, the end of a level, the props and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "NumberFixture.h"
#include "TestLevels.h"
#include "engine/core/Object.h"
#include "minigame/Floor.h"
#include "minigame/NCellLine.h"
#include "minigame/NumberTestRoot.h"
#include "screens/LoseDialog.h"
#include "screens/WinDialog.h"

namespace minigametest {
namespace {

using Game::Board;

// Starts a game on a level of the kTestLevels table instead of the shipped one. The fixed seed
// makes the deal repeat; tests that depend on particular numbers overwrite the deal with
// SetNumbers.
std::unique_ptr<NumberGame> Crafted(int level, uint64_t seed = 7) {
  return std::make_unique<NumberGame>(NumberGame::At(level, seed, kTestLevels));
}

// Level 2's cells in Cells() order: P, X, R, Q (floor 0), A, B (floor 1).
enum Level2 { P, X, R, Q, A, B };

TEST(NumberBoard, PairsAreEqualOrAddUpToTen) {
  struct Case {
    int a, b;
    bool match;
  };
  for (const Case c : {Case{3, 7, true}, Case{5, 5, true}, Case{4, 5, false}, Case{1, 9, true},
                       Case{2, 2, true}, Case{6, 7, false}}) {
    SCOPED_TRACE(std::to_string(c.a) + "+" + std::to_string(c.b));
    auto g = Crafted(2);
    ASSERT_TRUE(g->UntilPlaying());
    // The list follows Cells() order, so c.a lands on P and c.b on Q. With 4 and 5 the numbers are
    // neither equal nor add up to ten, so both cells must drop back and the board must take taps
    // again.
    g->SetNumbers({c.a, 5, 5, c.b, 1, 9});
    auto cells = g->Cells();
    Game::NCell* p = cells[P];
    Game::NCell* q = cells[Q];
    ASSERT_TRUE(g->Tap(p));
    ASSERT_TRUE(g->Tap(q));
    // Taps are held from the second tap on, whether the pair matches or not. That tap ran one
    // frame of 0.05 s, so after the 0.1 s step below only 0.15 s have passed and no cell may be
    // gone yet.
    EXPECT_TRUE(g->board().notClick);
    g->world().Step(0.1);  // within the 0.2 s of a mismatch
    EXPECT_EQ(g->Cells().size(), 6u);
    ASSERT_TRUE(g->world().RunUntil([&] { return !g->board().busy(); }, 2));
    if (c.match) {
      EXPECT_EQ(g->Cells().size(), 4u);
      EXPECT_EQ(g->board().removeCellCount, 2);
      // P (0,8) and Q (8,8) share a column: a straight line.
      EXPECT_EQ(g->board().nCellLine->lines.size(), 2u);
    } else {
      EXPECT_EQ(g->Cells().size(), 6u);
      EXPECT_FALSE(p->isUp);
      EXPECT_FALSE(q->isUp);
      EXPECT_TRUE(g->board().selectedCells.empty());
      EXPECT_FALSE(g->board().notClick);
    }
  }
}

// The turn takes the end's x and the start's y, so (0,0) to (1,1) goes through (1,0). In the
// second call an x difference of 0.04 still counts as the same column, and the two points left
// show that a new line replaces the old one.
TEST(NumberBoard, ALineTurnsOnceUnlessTheCellsShareARowOrAColumn) {
  engine::testing::World world;
  auto* line = world.CreateObject("Line")->AddComponent<Game::NCellLine>();
  line->DrawLine({0, 0, 0}, {1, 1, 0});
  EXPECT_EQ(line->lines, (std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  line->DrawLine({0, 0, 0}, {0.04f, 2, 0});
  EXPECT_EQ(line->lines.size(), 2u);
}

TEST(NumberBoard, ASelectedCellIsDeselectedByATapAndACoveredCellIgnoresTaps) {
  auto g = Crafted(2);
  ASSERT_TRUE(g->UntilPlaying());
  auto cells = g->Cells();
  ASSERT_TRUE(g->Tap(cells[P]));
  EXPECT_TRUE(cells[P]->isUp);
  EXPECT_TRUE(cells[P]->light->activeSelf());
  ASSERT_TRUE(g->Tap(cells[P]));
  EXPECT_FALSE(cells[P]->isUp);
  EXPECT_TRUE(g->board().selectedCells.empty());
  ASSERT_FALSE(cells[X]->canClick);
  g->Tap(cells[X]);  // its middle shows between the two cells above
  // The click handler is called directly as well, so the refusal is proved to come from the cell
  // itself and not from the hit test.
  cells[X]->OnClickUp();
  EXPECT_FALSE(cells[X]->isUp);
  EXPECT_TRUE(g->board().selectedCells.empty());
  EXPECT_EQ(cells[X]->numberImg->color(), Game::NCell::darkColor);
}

TEST(NumberBoard, ACellIsFreedOnlyWhenItsLastCoverGoes) {
  auto g = Crafted(2);
  ASSERT_TRUE(g->UntilPlaying());
  // Three pairs: P and A make 1 + 9, Q and B make 8 + 2, X and R are equal fives. X lies under
  // both A and B, so its own pair can only be played last.
  g->SetNumbers({1, 5, 5, 8, 9, 2});
  // Taken once, while all six cells live: the Level2 indices fit only the full list. After the
  // first pair Cells() is shorter and B would no longer stand at its index.
  auto cells = g->Cells();
  Game::NCell* x = cells[X];
  ASSERT_TRUE(g->Tap(cells[A]));
  ASSERT_TRUE(g->Tap(cells[P]));
  ASSERT_TRUE(g->UntilPlaying());
  EXPECT_FALSE(x->canClick);  // B still lies over it
  ASSERT_TRUE(g->Tap(cells[B]));
  ASSERT_TRUE(g->Tap(cells[Q]));
  ASSERT_TRUE(g->UntilPlaying());
  EXPECT_TRUE(x->canClick);
  EXPECT_EQ(x->numberImg->color(), engine::Color::white());
  ASSERT_TRUE(g->Tap(x));
  ASSERT_TRUE(g->Tap(cells[R]));
  // Waits for the phase itself, since UntilPlaying asks for Phase::Playing and would not come true
  // on a won board.
  ASSERT_TRUE(g->world().RunUntil([&] { return g->board().phase() == Board::Phase::Won; }, 2));
  EXPECT_NE(g->world().FindObjectOfType<UI::WinDialog>(), nullptr);
  EXPECT_TRUE(g->world().log().Contains(engine::LogLevel::Info, "[Board] piggy bank: "));
  const std::vector<std::string> sounds = g->Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "clear.wav"), 3);
  EXPECT_EQ(sounds.back(), "win.wav");
}

TEST(NumberBoard, ClearingTheLastFreePairWithCoveredCellsLeftLoses) {
  auto g = Crafted(3);
  ASSERT_TRUE(g->UntilPlaying());
  g->SetNumbers({3, 9, 7, 1});  // P, X, Q, Y: X lies under Y
  auto cells = g->Cells();
  ASSERT_TRUE(g->Tap(cells[0]));
  ASSERT_TRUE(g->Tap(cells[2]));
  // 3 and 7 clear. The 9 and the 1 left would add up to ten, but the 9 is covered, so only one
  // cell is free and no move remains.
  ASSERT_TRUE(g->world().RunUntil([&] { return g->board().phase() == Board::Phase::Lost; }, 2));
  EXPECT_NE(g->world().FindObjectOfType<UI::LoseDialog>(), nullptr);
  EXPECT_EQ(g->Cells().size(), 2u);
}

TEST(NumberBoard, TheClockNeverPassesSixtySeconds) {
  auto g = Crafted(2);
  std::vector<float> seen;
  // The listener gets the clock as a share of 60 s: 30 s arrives as 0.5 and a full clock as 1.
  const int id = Board::AddTimeListener([&](float f) { seen.push_back(f); });
  ASSERT_TRUE(g->UntilPlaying());
  g->SetNumbers({3, 5, 5, 7, 1, 9});
  auto cells = g->Cells();
  g->board().timer = 59.5f;
  ASSERT_TRUE(g->Tap(cells[P]));
  ASSERT_TRUE(g->Tap(cells[Q]));
  ASSERT_TRUE(g->UntilPlaying());
  EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 1.0f);
  EXPECT_NE(std::find(seen.begin(), seen.end(), 1.0f), seen.end());  // 59 s and a pair: 60 s
  // Further from the cap a pair adds its 2 s in full.
  g->board().timer = 30;
  seen.clear();
  ASSERT_TRUE(g->Tap(cells[A]));
  ASSERT_TRUE(g->Tap(cells[B]));
  ASSERT_TRUE(g->UntilPlaying());
  bool added = false;
  // Looks for one jump of exactly the bonus between two neighbouring reports: 30 s to 32 s is 0.5
  // to 0.5333, and the difference times 60 is 2. The bonus must be reported apart from the running
  // clock, because a frame of 0.05 s mixed in would make it 1.95.
  for (size_t i = 1; i < seen.size(); ++i)
    added |= std::abs((seen[i] - seen[i - 1]) * 60 - 2) < 1e-3f;
  EXPECT_TRUE(added);
  // The listener refers to the local list, so it has to go before that list does; g was declared
  // earlier and is destroyed later.
  Board::RemoveTimeListener(id);
}

TEST(NumberBoard, RunningOutOfTimeLosesAndTheBoardTakesNothingMore) {
  auto g = Crafted(2);
  ASSERT_TRUE(g->UntilPlaying());
  g->board().timer = 0.3f;
  ASSERT_TRUE(g->world().RunUntil([&] { return g->board().phase() == Board::Phase::Lost; }, 2));
  EXPECT_NE(g->world().FindObjectOfType<UI::LoseDialog>(), nullptr);
  auto cells = g->Cells();
  // Called without the hit test, so it is the ended board that must refuse the click.
  cells[P]->OnClickUp();
  EXPECT_FALSE(cells[P]->isUp);
  EXPECT_FALSE(g->board().UsePropTips());
  EXPECT_FALSE(g->board().UsePropRefresh());
  EXPECT_EQ(g->Cells().size(), 6u);
}

TEST(NumberBoard, AHintWhileAPairIsClearingWaitsItsTurn) {
  auto g = Crafted(2);
  ASSERT_TRUE(g->UntilPlaying());
  g->SetNumbers({3, 5, 5, 7, 1, 9});
  auto cells = g->Cells();
  ASSERT_TRUE(g->Tap(cells[P]));
  ASSERT_TRUE(g->Tap(cells[Q]));
  // Both props are refused outright, not queued: the counts after the wait show that only the
  // tapped pair went.
  EXPECT_FALSE(g->board().UsePropTips());
  EXPECT_FALSE(g->board().UsePropRefresh());
  ASSERT_TRUE(g->UntilPlaying());
  EXPECT_EQ(g->Cells().size(), 4u);
  EXPECT_EQ(g->board().removeCellCount, 2);
  EXPECT_TRUE(g->board().UsePropTips());  // A and B
  ASSERT_TRUE(g->UntilPlaying());
  EXPECT_EQ(g->Cells().size(), 2u);
}

TEST(NumberBoard, TheShuffleDealsTheSameNumbersAndHoldsTapsForItsAnimation) {
  auto g = Crafted(2);
  ASSERT_TRUE(g->UntilPlaying());
  // A copy, because the shuffle may reorder the board's own list. Both lists are sorted before the
  // comparison, so only which numbers occur and how often matters, not where they lie.
  std::vector<int> before = g->board().boardNums;
  ASSERT_TRUE(g->board().UsePropRefresh());
  EXPECT_TRUE(g->board().notClick);
  std::vector<int> after;
  for (Game::NCell* c : g->Cells()) after.push_back(c->Number());
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);
  // Brackets the length of the hold: taps are still held at 0.7 s and free again three frames of
  // 0.05 s later, at about 0.85 s.
  g->world().Step(0.7);
  EXPECT_TRUE(g->board().notClick);
  g->world().Steps(3);
  EXPECT_FALSE(g->board().notClick);
}

TEST(NumberBoard, AShuffleRefusesANumberListThatDisagreesWithTheCells) {
  auto g = Crafted(2);
  ASSERT_TRUE(g->UntilPlaying());
  // Seven numbers for six cells: the shuffle must refuse before it starts holding taps, or the
  // board would stay locked.
  g->board().boardNums.push_back(4);
  EXPECT_FALSE(g->board().UsePropRefresh());
  EXPECT_TRUE(g->world().log().Contains(engine::LogLevel::Error, "board data isWrong"));
  EXPECT_FALSE(g->board().notClick);
}

TEST(NumberBoard, TheFirstDealGivesUpAfterABoundedNumberOfTries) {
  auto g = Crafted(4);  // one free cell only: no deal can free a pair
  // Board::Ins() is tested first because the board may not exist in the first frames. Unlike
  // UntilPlaying, this waits for the phase alone and not for the board to stop being busy.
  ASSERT_TRUE(g->world().RunUntil(
      [&] { return Board::Ins() && Board::Ins()->phase() == Board::Phase::Playing; }, 5));
  EXPECT_TRUE(g->world().log().Contains(engine::LogLevel::Warning,
                                        "no pair among the free cells after 100 deals"));
}

TEST(NumberBoard, LevelsTheBoardCannotBuildAreRefused) {
  struct Case {
    int level;
    const char* why;
  };
  for (const Case c : {Case{5, "outside 1 to 9"}, Case{6, "differs from its 2 blocks"},
                       Case{99, "there is no level 99"}}) {
    SCOPED_TRACE(c.level);
    auto g = Crafted(c.level);
    auto* root = g->world().FindObjectOfType<Game::NumberTestRoot>();
    // A refused level never gets as far as play, so the wait is on the scene's root, which reports
    // started() even when the build failed.
    ASSERT_TRUE(g->world().RunUntil([&] { return root->started(); }, 5));
    EXPECT_TRUE(root->failed());
    EXPECT_TRUE(g->world().log().Contains(engine::LogLevel::Error, c.why));
    EXPECT_TRUE(g->Cells().empty());
  }
}

TEST(NumberBoard, SmallLevelsAreScaledUp) {
  auto g = Crafted(1);  // cells in rows 0 and columns 0..1: 1 + 0.05 × (9 − 1)
  ASSERT_TRUE(g->UntilPlaying());
  EXPECT_NEAR(g->board().object().localScale().x, 1.4f, 1e-5f);
}

}  // namespace
}  // namespace minigametest
