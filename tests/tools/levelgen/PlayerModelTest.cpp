// The generator's player model: the steady player's clock, the greedy player and the table's
// rules, each with a planted breach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levelgen/GreedyPlayer.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/StarClock.h"
#include "tools/levelgen/TableChecks.h"

namespace levelgen {
namespace {

TEST(SteadyStars, ASingleTripleIsReadBeforeItsBonus) {
  // One triple, its third tile tapped at 2 s per tap and landed 0.3 s later; no bonus counts.
  struct Case {
    int lastTap;
    int stars;
  };
  for (const Case c :
       {Case{2, 3}, Case{4, 3}, Case{5, 2}, Case{19, 2}, Case{20, 1}, Case{34, 1}, Case{35, 0}}) {
    Rng rng(1);
    EXPECT_EQ(SteadyStars({c.lastTap}, rng), c.stars) << "tap " << c.lastTap;
  }
}

TEST(SteadyStars, BonusesNeverLiftTheClockAbove100) {
  // Two quick triples: the first bonus is capped at 100 s, so the clock at the second is at
  // most 94 s: three stars, never more whatever the draw.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Rng rng(seed);
    EXPECT_EQ(SteadyStars({2, 5}, rng), 3);
  }
  // Thirty triples of ninety tiles: 178 s of taps against 29 bonuses of 3 to 5 s.
  std::vector<int> taps;
  for (int t = 2; t < 90; t += 3) taps.push_back(t);
  int oneStar = 0;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Rng rng(seed);
    oneStar += SteadyStars(taps, rng) == 1;
  }
  EXPECT_GE(oneStar, 45);
}

Layout Block(int floors) {
  Layout layout;
  for (int n = 1; n <= floors; ++n) {
    FloorGrid f(n);
    for (int x = 2; x < f.Side() - 2; ++x)
      for (int y = 2; y < f.Side() - 2; ++y) f.Set(x, y, true);
    layout.floors.push_back(f);
  }
  return layout;
}

TEST(GreedyPlayer, ThreeKindsAlwaysWinAndEveryTripleIsRecorded) {
  const Layout layout = Block(3);  // 25 + 16 + 9 tiles
  ASSERT_EQ(layout.Total() % 3, 2);
  Layout even = layout;
  even.floors.back().Set(2, 2, false);
  even.floors.back().Set(3, 2, false);
  ASSERT_EQ(even.Total() % 3, 0);
  const GreedyPlayer player(even);
  Rng rng(3);
  for (int game = 0; game < 50; ++game) {
    const GameRecord r = player.Play(3, 2, rng);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(static_cast<int>(r.tripleTaps.size()), even.Total() / 3);
    EXPECT_EQ(r.tripleTaps.back(), even.Total() - 1);
  }
  const LevelStats stats = MeasureLevel(even, 3, 2, 100, 5);
  EXPECT_EQ(stats.winRate, 1.0);
  EXPECT_LT(MeasureLevel(even, 12, 2, 200, 5).winRate, 1.0) << "twelve kinds never jam";
}

struct Table {
  std::vector<DesignedLevel> levels;
  std::vector<LevelStats> stats;
};

// Ten levels that meet every rule: the first loss at level 5, a gentle fall, a star each.
Table GoodTable() {
  Table t;
  for (int n = 1; n <= 10; ++n) {
    DesignedLevel level;
    level.number = n;
    level.kinds = n <= 4 ? 3 : 4;
    level.layout.floors.emplace_back(1);
    for (int i = 0; i < 12; ++i) level.layout.floors.back().Set(i / 4, i % 4, true);
    LevelStats s;
    s.winRate = n <= 4 ? 1.0 : 1.0 - 0.05 * (n - 4);
    s.steadyStars = n <= 3 ? 3 : 1;
    t.levels.push_back(level);
    t.stats.push_back(s);
  }
  return t;
}

TEST(TableChecks, AGoodTablePassesAndEachPlantedBreachIsNamed) {
  Table good = GoodTable();
  EXPECT_TRUE(CheckTable(good.levels, good.stats).empty());

  struct Case {
    const char* what;
    void (*plant)(Table&);
    const char* line;
  };
  const Case cases[] = {
      {"a dip", [](Table& t) { t.stats[7].winRate -= 0.11; }, "level 8: greedy win rate"},
      {"a jump up", [](Table& t) { t.stats[9].winRate += 0.2; }, "level 10: greedy win rate"},
      {"no loss early",
       [](Table& t) {
         for (int i = 0; i < 6; ++i) t.stats[static_cast<std::size_t>(i)].winRate = 1.0;
       },
       "loses no deal before level 7"},
      {"no star", [](Table& t) { t.stats[6].steadyStars = 0; },
       "level 7: the steady player earns 0"},
      {"two stars on level 2", [](Table& t) { t.stats[1].steadyStars = 2; },
       "level 2: the steady player earns 2 stars, 3 wanted"},
      {"too many kinds", [](Table& t) { t.levels[8].kinds = 19; }, "level 9: 19 kinds"},
      {"a kind without a triple", [](Table& t) { t.levels[8].kinds = 5; },
       "level 9: some kind gets no triple"},
  };
  for (const Case& c : cases) {
    Table t = GoodTable();
    c.plant(t);
    const std::vector<std::string> broken = CheckTable(t.levels, t.stats);
    ASSERT_FALSE(broken.empty()) << c.what;
    bool named = false;
    for (const std::string& line : broken) named = named || line.find(c.line) != std::string::npos;
    EXPECT_TRUE(named) << c.what << ": " << broken.front();
  }
}

}  // namespace
}  // namespace levelgen
