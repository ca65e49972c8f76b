// Seeded games of the shipped levels, played through taps: one to a win, one to a loss; the
// floors' entrance; and the shipped table against the rules the board checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "NumberFixture.h"
#include "foundation/common/Tools.h"
#include "game/LevelsService.h"
#include "minigame/Floor.h"
#include "minigame/NumberRules.h"
#include "screens/LoseDialog.h"
#include "screens/WinDialog.h"

namespace minigametest {
namespace {

using Game::Board;

// True once no further move is possible, so a wait can stop on either outcome.
bool Ended(Board& b) {
  return b.phase() == Board::Phase::Won || b.phase() == Board::Phase::Lost;
}

TEST(NumberPlay, ASeededGameOfTheShippedLevelsIsWon) {
  NumberGame g(NumberGame::At(30, 11));
  ASSERT_TRUE(g.UntilPlaying());
  const size_t cells = g.Cells().size();
  ASSERT_GE(cells, 20u);
  // Half as many moves as cells would clear the board if each move were a pair; the rest leaves
  // room for shuffles. With 20 cells that is 10 pairs within a limit of 40 moves, so a game that
  // gets stuck fails instead of looping forever.
  for (size_t moves = 0; moves < cells * 2 && !Ended(g.board()); ++moves) {
    ASSERT_TRUE(g.PlayOnePair());
    // Lets the pair or the shuffle finish, since the board refuses props while it is clearing. The
    // result isn't checked: the loop condition and the phase test below decide.
    g.world().RunUntil([&] { return Ended(g.board()) || !g.board().busy(); }, 3);
  }
  ASSERT_EQ(g.board().phase(), Board::Phase::Won);
  EXPECT_TRUE(g.Cells().empty());
  EXPECT_NE(g.world().FindObjectOfType<UI::WinDialog>(), nullptr);
}

TEST(NumberPlay, ASeededGameIsLostWhenTheClockRunsOut) {
  NumberGame g(NumberGame::At(40, 5));
  ASSERT_TRUE(g.UntilPlaying());
  const size_t cells = g.Cells().size();
  ASSERT_TRUE(g.PlayOnePair());
  // The clock is capped at 60 s even after the pair's bonus, so 70 s is enough for it to run out.
  ASSERT_TRUE(g.world().RunUntil([&] { return Ended(g.board()); }, 70));
  EXPECT_EQ(g.board().phase(), Board::Phase::Lost);
  // Exactly one pair is gone, which also shows that the move above was a pair and not a shuffle.
  EXPECT_EQ(g.Cells().size(), cells - 2);
  EXPECT_NE(g.world().FindObjectOfType<UI::LoseDialog>(), nullptr);
  EXPECT_LE(g.board().timer, 0.0f);
}

// The first shipped level on four floors or more.
int FourFloorLevel() {
  // This world lasts only for this function, so it is gone before the caller builds its own game.
  engine::testing::World world;
  UI::LevelsService levels;
  levels.LoadFrom(Tools::GetLocalJson("Levels"));
  for (int n = 1; n <= levels.TotalLevel; ++n) {
    int top = 0;
    for (int key : levels.GetLevelData(n).LevelFloors)
      top = std::max(top, levels.GetFloorBlocks(key)->Floor);
    if (top >= 4) return n;
  }
  // No level number is 0, so the caller can tell that none was found.
  return 0;
}

TEST(NumberPlay, FloorsSlideInFromTheLeftTheTopTheRightAndTheBottom) {
  const int level = FourFloorLevel();
  ASSERT_GT(level, 0);
  NumberGame g(NumberGame::At(level, 3));
  ASSERT_TRUE(g.world().RunUntil(
      [] { return Board::Ins() && Board::Ins()->phase() != Board::Phase::Idle; }));
  Board& b = g.board();
  std::vector<engine::Vector3> homes;
  for (int i = 0; i < 4; ++i)
    homes.push_back(b.Floors[static_cast<size_t>(i)]->object().localPosition());
  // Read before the entrance moves them: the floors' places in the scene.
  const float step = Game::Floor::CellWidth / 2;
  // Each floor lies half a cell further right and down than the one below. Counted in half cells,
  // floor 0 is at (-8, 8), floor 1 at (-7, 7) and floor 3 at (-5, 5).
  for (int i = 0; i < 4; ++i)
    homes[static_cast<size_t>(i)] = {-4 * 2 * step + i * step, 4 * 2 * step - i * step, 0};
  for (int i = 0; i < 4; ++i) {
    Game::Floor* f = b.Floors[static_cast<size_t>(i)].Get();
    // Checked before the wait, so that a level without cells on this floor is reported by name and
    // not as a timeout.
    ASSERT_FALSE(f->CheckFloorClear()) << "level " << level << " uses floor " << i;
    // The position is read as soon as the floor is seen active, while its slide has hardly begun;
    // read later, it would be too near home for the margin of 300.
    ASSERT_TRUE(g.world().RunUntil([&] { return f->object().activeSelf(); }, 3));
    const engine::Vector3 at = f->object().localPosition();
    const engine::Vector3 home = homes[static_cast<size_t>(i)];
    SCOPED_TRACE(i);
    switch (i) {
      case 0:
        EXPECT_LT(at.x, home.x - 300);
        break;  // from the left
      case 1:
        EXPECT_GT(at.y, home.y + 300);
        break;  // from the top
      case 2:
        EXPECT_GT(at.x, home.x + 300);
        break;  // from the right
      case 3:
        EXPECT_LT(at.y, home.y - 300);
        break;  // from the bottom
    }
  }
  // Once play begins the slides must be over, with each of the four floors exactly at home.
  ASSERT_TRUE(g.UntilPlaying());
  for (int i = 0; i < 4; ++i) {
    const engine::Vector3 at = b.Floors[static_cast<size_t>(i)]->object().localPosition();
    EXPECT_NEAR(at.x, homes[static_cast<size_t>(i)].x, 1e-3f);
    EXPECT_NEAR(at.y, homes[static_cast<size_t>(i)].y, 1e-3f);
  }
}

TEST(NumberLevels, TheShippedTableHoldsOneHundredAndTwentyBuildableLevels) {
  engine::testing::World world;
  UI::LevelsService levels;
  levels.LoadFrom(Tools::GetLocalJson("Levels"));
  ASSERT_EQ(levels.TotalLevel, 120);
  // Starts with level 1's own count, so the first round compares it with itself. From then on a
  // level may not have fewer cells than the one before and at most 4 more: after 20 cells, 20 to
  // 24 pass.
  int before = levels.GetLevelData(1).CellCount;
  for (int n = 1; n <= 120; ++n) {
    const Game::LevelData& level = levels.GetLevelData(n);
    EXPECT_EQ(Game::NumberRules::CheckLevel(level, levels, 7), "") << "level " << n;
    EXPECT_GE(level.CellCount, before) << "level " << n;
    EXPECT_LE(level.CellCount, before + 4) << "level " << n;
    EXPECT_GE(level.MaxNum, 1);
    EXPECT_LE(level.MaxNum, 9);
    before = level.CellCount;
  }
}

}  // namespace
}  // namespace minigametest
