// The puzzle's rules as plain data: the deal's pairs for the equal-pair chances at their
// edges, the fall onto empty slots two floors down, and the cover rule.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "minigame/NumberRules.h"

namespace minigametest {
namespace {

namespace Rules = Game::NumberRules;

TEST(NumberRules, TheEqualPairChanceAtItsEdges) {
  struct Case {
    int samePercent;
    double minSumShare, maxSumShare;  // share of pairs of two different numbers adding to 10
  };
  // At most 1: every pair adds up to 10 (5 and 5 do both); 101: every pair is two equal
  // numbers; 100: about one pair in a hundred still adds up to 10.
  for (const Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{101, 0, 0}, Case{100, 0.003, 0.03}}) {
    SCOPED_TRACE(c.samePercent);
    engine::Random random(42);
    Rules::Dealer dealer(9, c.samePercent, random);
    int pairs = 0, sums = 0, notFive = 0;
    for (int i = 0; i < 8000; ++i) {
      const int a = dealer.Next();
      const int b = dealer.Next();
      ASSERT_TRUE(Rules::Match(a, b)) << a << " " << b;
      ASSERT_EQ(dealer.owed(), -1);
      ++pairs;
      if (a == 5) continue;
      ++notFive;
      sums += a != b;
    }
    const double share = double(sums) / notFive;
    EXPECT_GE(share, c.minSumShare);
    EXPECT_LE(share, c.maxSumShare);
    EXPECT_EQ(pairs, 8000);
  }
}

TEST(NumberRules, ANumberFallsOntoAnEmptySlotTwoFloorsDown) {
  std::vector<Rules::Grid> grids = Rules::EmptyGrids(4);
  grids[2][0] = 4;  // floor 2, (0,0): above floor 0's (1,1), which is empty
  grids[3][0] = 6;  // floor 3, (0,0): above floor 1's (1,1), which holds a number
  grids[1][1 * 8 + 1] = 2;
  Rules::Fall(grids, 0);
  EXPECT_EQ(grids[0][1 * 9 + 1], 4);
  EXPECT_EQ(grids[2][0], -1);
  EXPECT_EQ(grids[3][0], 6);
  EXPECT_EQ(grids[1][1 * 8 + 1], 2);
}

TEST(NumberRules, ACellIsCoveredByTheFourAboveItOrTheAlignedOneTwoFloorsUp) {
  std::vector<Rules::Grid> grids = Rules::EmptyGrids(3);
  grids[0][4 * 9 + 4] = 1;
  EXPECT_FALSE(Rules::Covered(grids, 0, 4, 4));
  for (auto [r, c] : std::initializer_list<std::pair<int, int>>{{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
    grids[1][static_cast<size_t>(r * 8 + c)] = 1;
    EXPECT_TRUE(Rules::Covered(grids, 0, 4, 4)) << r << "," << c;
    grids[1][static_cast<size_t>(r * 8 + c)] = -1;
  }
  grids[1][5 * 8 + 5] = 1;  // beside it, not over it
  EXPECT_FALSE(Rules::Covered(grids, 0, 4, 4));
  grids[2][3 * 7 + 3] = 1;  // right above, two floors up
  EXPECT_TRUE(Rules::Covered(grids, 0, 4, 4));
}

}  // namespace
}  // namespace minigametest
