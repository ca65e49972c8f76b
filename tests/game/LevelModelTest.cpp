// The level model on its own: table parsing, the cover rule, the uncover and cover walks, the
// landing rule and the dealing of pictures in triples.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/json/JToken.h"
#include "game/LevelDataError.h"
#include "game/LevelTable.h"
#include "game/SpriteAllocation.h"

namespace {

using QPlugin::Data::Json::JToken;

struct Recorder : CellLooks {
  std::map<CellKey, char, bool (*)(const CellKey&, const CellKey&)> last{
      [](const CellKey& a, const CellKey& b) {
        return std::tie(a.three, a.one, a.two) < std::tie(b.three, b.one, b.two);
      }};
  int calls = 0;
  void SetWhite(const CellKey& k) override {
    last[k] = 'W';
    ++calls;
  }
  void SetGray(const CellKey& k) override {
    last[k] = 'G';
    ++calls;
  }
};

Floor MakeFloor(int number, std::vector<std::pair<int, int>> cells) {
  return Floor(0, number, static_cast<int>(cells.size()), cells);
}

Level MakeLevel(std::vector<Floor> floors) {
  int n = 0;
  for (auto& f : floors) n += f.TileCount();
  return Level(1, 2, (n + 2) / 3 * 3, std::move(floors), 3);
}

TEST(Floor, CellListFormsMeanTheSame) {
  auto a = Floor::ParseCells("[[1,1],[1,2],[2,1]]");
  auto b = Floor::ParseCells("1,1,1,2,2,1");
  auto c = Floor::ParseCells("\"[1,1]\",,[[1,2]],\"2\",1");
  std::vector<std::pair<int, int>> want{{0, 0}, {0, 1}, {1, 0}};
  EXPECT_EQ(a, want);
  EXPECT_EQ(b, want);
  EXPECT_EQ(c, want);
}

TEST(Floor, BadCellListsAndCellsOutsideTheGridAreErrors) {
  EXPECT_THROW(Floor::ParseCells("[[1,x]]"), LevelDataError);
  EXPECT_THROW(Floor::ParseCells("1,2,3"), LevelDataError);
  // Values outside the board, the smallest int among them (it overflowed when made 0-based).
  for (const char* list : {"[[-2147483648,1]]", "[[1,-2147483648]]", "0,1", "10,1", "1,2147483647"})
    EXPECT_THROW(Floor::ParseCells(list), LevelDataError) << list;
  EXPECT_EQ(Floor::ParseCells("9,1").front(), std::make_pair(8, 0));
  EXPECT_THROW(MakeFloor(6, {{4, 0}}), LevelDataError);  // floor 6 is 4 x 4
  EXPECT_THROW(MakeFloor(7, {}), LevelDataError);
  EXPECT_NO_THROW(MakeFloor(6, {{3, 3}}));
}

TEST(Floor, GridSideAndOutsideCellsAreIgnored) {
  Floor f = MakeFloor(2, {{0, 0}});
  EXPECT_EQ(f.Side(), 8);
  EXPECT_TRUE(f.IsHearACell(0, 0));
  EXPECT_FALSE(f.IsHearACell(-1, 0));
  EXPECT_FALSE(f.IsHearACell(8, 0));
  f.SetCellStatus(8, 8, true);  // ignored
  f.SetCellStatus(-1, 3, true);
  EXPECT_EQ(f.TileCount(), 1);
  Floor g = f.CloneMe();
  g.SetCellStatus(0, 0, false);
  EXPECT_TRUE(f.IsHearACell(0, 0));
}

TEST(Level, CoverRuleCases) {
  struct Case {
    int upper;                 // floor number of the covering tile
    std::pair<int, int> cell;  // its cell
    bool covered;              // whether (3, 3) of floor 1 is covered
  };
  const Case cases[] = {
      {1, {3, 4}, false},  // own floor never covers
      {2, {2, 3}, true},   // L + 1 at (x - 1, y)
      {2, {3, 3}, true},  {2, {3, 2}, true}, {2, {2, 2}, true}, {2, {4, 3}, false},
      {2, {3, 4}, false}, {3, {2, 2}, true},  // L + 2 at (x - 1, y - 1)
      {3, {3, 3}, false},                     // L + 2 at (x, y)
      {4, {2, 2}, true},  {4, {1, 2}, true}, {4, {1, 1}, true}, {4, {3, 3}, false},
  };
  for (const Case& c : cases) {
    Level level = MakeLevel({MakeFloor(1, {{3, 3}}), MakeFloor(c.upper, {c.cell})});
    EXPECT_EQ(level.IsCellCovered(3, 3, 1), c.covered)
        << "floor " << c.upper << " at (" << c.cell.first << ", " << c.cell.second << ")";
  }
}

TEST(Level, RemovingTheOnlyCoverFreesAndOneOfTwoDoesNot) {
  // (1, 1) of floor 1 lies under (0, 0), (1, 0), (0, 1) and (1, 1) of floor 2.
  Level level = MakeLevel({MakeFloor(1, {{1, 1}}), MakeFloor(2, {{0, 0}, {1, 1}})});
  Recorder looks;
  level.RemoveCell(0, 0, 2, looks);
  EXPECT_EQ(looks.calls, 0);
  EXPECT_TRUE(level.IsCellCovered(1, 1, 1));
  level.RemoveCell(1, 1, 2, looks);
  EXPECT_EQ(looks.last.at(CellKey(1, 1, 1)), 'W');
  EXPECT_FALSE(level.IsCellCovered(1, 1, 1));
}

TEST(Level, ATileSeenThroughAHoleBecomesFree) {
  // Floor 3 (2, 2) sits over floor 1 (3, 3); floor 2 has no tile between them.
  Level level = MakeLevel({MakeFloor(1, {{3, 3}}), MakeFloor(2, {{0, 0}}), MakeFloor(3, {{2, 2}})});
  ASSERT_TRUE(level.IsCellCovered(3, 3, 1));
  Recorder looks;
  level.RemoveCell(2, 2, 3, looks);
  EXPECT_EQ(looks.last.at(CellKey(3, 3, 1)), 'W');
  EXPECT_EQ(looks.last.count(CellKey(0, 0, 2)), 0u);
}

TEST(Level, ReturningATileGreysWhatItOverlapsOnly) {
  Level level = MakeLevel({MakeFloor(1, {{1, 1}, {2, 2}, {5, 5}}), MakeFloor(2, {})});
  Recorder looks;
  level.RevokeCell(1, 1, 2, looks);
  EXPECT_EQ(looks.last.at(CellKey(1, 1, 1)), 'G');
  EXPECT_EQ(looks.last.at(CellKey(2, 2, 1)), 'G');
  EXPECT_EQ(looks.last.count(CellKey(5, 5, 1)), 0u);
  EXPECT_TRUE(level.Levels()[1].IsHearACell(1, 1));
}

TEST(Level, DuplicateFloorNumbersRemoveOnTheFirstAndLandOnTheLast) {
  Level level = MakeLevel({MakeFloor(1, {{0, 0}}), MakeFloor(1, {{5, 5}}), MakeFloor(2, {{4, 4}})});
  Recorder looks;
  level.RemoveCell(5, 5, 1,
                   looks);  // the first floor 1 has no tile there: nothing changes on the second
  EXPECT_TRUE(level.Levels()[1].IsHearACell(5, 5));
  level.RemoveCell(0, 0, 1, looks);
  EXPECT_FALSE(level.Levels()[0].IsHearACell(0, 0));
  // The landing rule looks at the last floor 1, which still holds (5, 5) under (4, 4, 2).
  auto all = [](const CellKey&) { return true; };
  EXPECT_EQ(level.FindRevokeCell(4, 4, 2, all), CellKey(4, 4, 2));
  // The second floor 1 has nothing under (0, 0, 2): the tile falls onto (0, 0, 1).
  EXPECT_EQ(level.FindRevokeCell(0, 0, 2, all), CellKey(0, 0, 1));
}

TEST(Level, LandingRuleFallsThroughGoneSupports) {
  Level level = MakeLevel({MakeFloor(1, {{3, 3}}), MakeFloor(2, {}), MakeFloor(3, {})});
  std::set<CellKey, bool (*)(const CellKey&, const CellKey&)> objects{
      [](const CellKey& a, const CellKey& b) {
        return std::tie(a.one, a.two, a.three) < std::tie(b.one, b.two, b.three);
      }};
  auto has = [&](const CellKey& k) { return objects.count(k) > 0; };
  // Nothing under it at all and no objects: it keeps its own cell (no "none").
  EXPECT_EQ(level.FindRevokeCell(2, 2, 3, has), CellKey(2, 2, 3));
  // Objects on floor 2: the first of (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1) that has one.
  objects = {CellKey(3, 2, 2), CellKey(2, 3, 2)};
  EXPECT_EQ(level.FindRevokeCell(2, 2, 3, has), CellKey(3, 2, 2));
  // Floor 1 holds (3, 3) exactly under (2, 2, 3): it stops on floor 2's cell.
  // Remove that tile: the tile falls to floor 1 when an object is there.
  level.Levels()[0].SetCellStatus(3, 3, false);
  objects.insert(CellKey(3, 3, 1));
  EXPECT_EQ(level.FindRevokeCell(2, 2, 3, has), CellKey(3, 3, 1));
  // A tile still resting on floor 2 stays where it is.
  level.Levels()[1].SetCellStatus(3, 3, true);
  EXPECT_EQ(level.FindRevokeCell(2, 2, 3, has), CellKey(2, 2, 3));
}

// The walk as first written: every start re-entered from both steps. Used to check that
// visiting each start once changes nothing.
void NaiveWalk(const Level& level, int x, int y, int floor, Recorder& looks) {
  if (floor < 2) return;
  int b = floor - 1;
  const int off[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Floor& f : level.Levels()) {
    if (f.level != b) continue;
    for (auto& o : off) {
      int u = x + o[0], v = y + o[1];
      if (!f.IsHearACell(u, v))
        NaiveWalk(level, u, v, b, looks);
      else if (!level.IsCellCovered(u, v, b))
        looks.SetWhite(CellKey(u, v, b));
    }
  }
  for (auto& o : off) NaiveWalk(level, x + o[0], y + o[1], b, looks);
}

TEST(Level, WalkVisitingOnceMatchesTheFullWalkOnAFullSixFloorBoard) {
  engine::Random random(11);
  std::vector<Floor> floors;
  for (int n = 1; n <= 6; ++n) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 10 - n; ++x)
      for (int y = 0; y < 10 - n; ++y)
        if (n == 6 || random.Range(0, 10) < 7) cells.emplace_back(x, y);  // holes below the top
    floors.push_back(MakeFloor(n, cells));
  }
  // Take the board apart from the top, floor by floor, on both walks.
  Level a = MakeLevel(floors), b = MakeLevel(floors);
  Recorder fast, naive;
  for (int n = 6; n >= 2; --n)
    for (int x = 0; x < 10 - n; ++x)
      for (int y = 0; y < 10 - n; ++y) {
        if (!a.Levels()[n - 1].IsHearACell(x, y)) continue;
        a.RemoveCell(x, y, n, fast);
        b.Levels()[n - 1].SetCellStatus(x, y, false);
        NaiveWalk(b, x, y, n, naive);
        ASSERT_EQ(fast.last, naive.last) << n << ": " << x << "," << y;
      }
  EXPECT_GT(fast.last.size(), 100u);
  EXPECT_LT(fast.calls, naive.calls);
}

TEST(LevelTable, TheShippedTableParses) {
  std::ifstream in(std::string(TRISTACK_RESOURCES_DIR) + "/Data.json");
  std::stringstream text;
  text << in.rdbuf();
  LevelTable t = LevelTable::Parse(JToken::Parse(text.str()));
  ASSERT_GE(t.levelData.size(), 100u);
  EXPECT_EQ(t.levelData[0].TheLevel(), 1);
  EXPECT_EQ(t.levelData[0].Levels().size(), 1u);
  EXPECT_EQ(t.levelData[0].TileCount(), 9);
  for (size_t i = 0; i < t.levelData.size(); ++i)
    EXPECT_EQ(t.levelData[i].TheLevel(), static_cast<int>(i + 1));
}

TEST(LevelTable, MalformedTablesAreClearErrors) {
  const char* bad[] = {
      R"({"Floor": {"Values": []}})",  // no Level table
      R"({"Floor": {"Values": [[1, 1, 3, "1,1,1,2,1,x"]]}, "Level": {"Values": []}})",  // not an
                                                                                        // integer
      R"({"Floor": {"Values": [[1, 1, 3, "1,1,1,2,1,3"]]}, "Level": {"Values": [[1, 1, 3, "2", 3]]}})",  // beyond table
      R"({"Floor": {"Values": [[1, 1, 3, "1,1,1,2,1,3"]]}, "Level": {"Values": [[1, 1, 3, "1", 0]]}})",  // no kinds
      R"({"Floor": {"Values": [[1, 1, 3, "1,1,1,2,1,3"]]}, "Level": {"Values": [[1, 1, 4, "1", 1]]}})",  // not triples
      R"({"Floor": {"Values": [[1, 1, 3, "1,1,1,2,10,3"]]}, "Level": {"Values": []}})",  // outside
                                                                                         // the grid
      R"({"Floor": {"Values": [[1, 1, 3]]}, "Level": {"Values": []}})",  // short row
  };
  for (const char* text : bad) {
    EXPECT_THROW(LevelTable::Parse(JToken::Parse(text)), LevelDataError) << text;
  }
  auto ok = LevelTable::Parse(JToken::Parse(
      R"({"Floor": {"Values": [[1, 1, 3, "1,1,1,2,1,3"], [7, 2, 0, ""]]}, "Level": {"Values": [[1, 1, 3, "1, 2", 1]]}})"));
  ASSERT_EQ(ok.levelData.size(), 1u);
  EXPECT_EQ(ok.levelData[0].Levels().size(), 2u);
  EXPECT_EQ(ok.levelData[0].Levels()[1].id, 7);
}

TEST(SpriteAllocation, TriplesAreSharedEvenly) {
  struct Case {
    int pictures, kinds, tiles;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {18, 3, 12, {6, 3, 3}},
      {18, 4, 9, {3, 3, 3, 0}},
      {3, 3, 9, {3, 3, 3}},
      {18, 16, 252, {18, 18, 18, 18, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
  };
  for (const Case& c : cases) {
    engine::Random random(3);
    auto a = SpriteAllocation::Allocate(c.pictures, c.kinds, c.tiles, random);
    std::vector<int> counts;
    int last = -1;
    for (auto& p : a) {
      counts.push_back(p.right);
      EXPECT_GT(p.left, last);  // survivors keep the skin order
      last = p.left;
    }
    EXPECT_EQ(counts, c.counts);
  }
  engine::Random random(1);
  EXPECT_THROW(SpriteAllocation::Allocate(18, 19, 57, random), LevelDataError);
  EXPECT_THROW(SpriteAllocation::Allocate(18, 0, 3, random), LevelDataError);
}

TEST(SpriteAllocation, DealingInOrderAndDroppingEmptyKinds) {
  engine::Random random(5);
  std::vector<Pair<int, int>> a{{7, 3}, {8, 0}, {9, 3}};
  std::vector<int> dealt;
  int p;
  while (SpriteAllocation::Deal(a, true, random, p)) dealt.push_back(p);
  EXPECT_EQ(dealt, (std::vector<int>{7, 7, 7, 9, 9, 9}));
  EXPECT_TRUE(a.empty());
  std::vector<Pair<int, int>> b{{1, 6}, {2, 3}, {3, 0}};
  std::map<int, int> seen;
  while (SpriteAllocation::Deal(b, false, random, p)) ++seen[p];
  EXPECT_EQ(seen, (std::map<int, int>{{1, 6}, {2, 3}}));
}

}  // namespace
