// Checks of the shipped level table ("Data"): it reads under the game's rules, every level's
// numbers agree with its floors, kinds fit the skins, and the levels get harder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "tests/tools/resources/LevelTable.h"
#include "tests/tools/resources/ResourceFiles.h"

namespace tools_test {
namespace {

using QPlugin::Data::Json::JToken;

constexpr int kSkins = 3;
constexpr int kBarLength = 7;
// Levels 1-4 deal three kinds and cannot be lost; level 5 is the first that can.
constexpr int kEasyLevels = 4;

LevelTable LoadShippedTable() {
  LevelTable table;
  std::string error;
  const auto root = LoadJsonResource("Data.json");
  EXPECT_TRUE(root) << "resources/Data.json is missing";
  EXPECT_TRUE(ReadLevelTable(root, table, error)) << error;
  return table;
}

int SmallestSkin() {
  int smallest = 1 << 30;
  for (int n = 0; n < kSkins; ++n) {
    const auto atlas = LoadJsonResource("Atlas/SquareSprite_" + std::to_string(n) + ".atlas.json");
    smallest = std::min(smallest, atlas ? atlas["sprites"]->Count() : 0);
  }
  return smallest;
}

class ShippedTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table_ = new LevelTable(LoadShippedTable()); }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }
  static const LevelTable& Table() { return *table_; }

 private:
  static LevelTable* table_;
};
LevelTable* ShippedTable::table_ = nullptr;

TEST(LevelTableReader, CellListsCutAtQuotesCommasAndBrackets) {
  EXPECT_EQ(CutCellList("[[1,1],[1,2],[2,1]]"), CutCellList("1,1,1,2,2,1"));
  EXPECT_EQ(CutCellList("\"[[3,4]]\""), (std::vector<std::string>{"3", "4"}));
  EXPECT_TRUE(CutCellList("[]").empty());
}

TEST(LevelTableReader, RefusesBrokenTables) {
  struct Case {
    const char* what;
    const char* json;
  } cases[] = {
      {"floor number above 6", R"({"Floor":{"Values":[[1,7,1,"[[1,1]]"]]},"Level":{"Values":[]}})"},
      {"cell outside its floor",
       R"({"Floor":{"Values":[[1,2,1,"[[9,1]]"]]},"Level":{"Values":[]}})"},
      {"piece that is not a number",
       R"({"Floor":{"Values":[[1,1,1,"[[1,x]]"]]},"Level":{"Values":[]}})"},
      {"squareNum disagreeing",
       R"({"Floor":{"Values":[[1,1,2,"[[1,1]]"]]},"Level":{"Values":[]}})"},
      {"floor row beyond the table",
       R"({"Floor":{"Values":[[1,1,3,"[[1,1],[1,2],[1,3]]"]]},"Level":{"Values":[[1,1,3,"2",1]]}})"},
      {"level number not its position",
       R"({"Floor":{"Values":[[1,1,3,"[[1,1],[1,2],[1,3]]"]]},"Level":{"Values":[[1,2,3,"1",1]]}})"},
      {"a third member", R"({"Floor":{"Values":[]},"Level":{"Values":[]},"X":1})"},
  };
  for (const Case& c : cases) {
    LevelTable table;
    std::string error;
    EXPECT_FALSE(ReadLevelTable(JToken::Parse(c.json), table, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST_F(ShippedTable, HasAtLeastAHundredLevels) {
  EXPECT_GE(Table().levels.size(), 100u);
}

TEST_F(ShippedTable, TileCountsAreTriplesThatMatchTheFloors) {
  for (const TableLevel& level : Table().levels) {
    EXPECT_EQ(level.totalSquare, level.Tiles()) << "level " << level.level;
    EXPECT_EQ(level.totalSquare % 3, 0) << "level " << level.level;
    EXPECT_GT(level.totalSquare, 0) << "level " << level.level;
  }
}

TEST_F(ShippedTable, FloorsStackBottomToTopWithinSix) {
  for (const TableLevel& level : Table().levels) {
    ASSERT_GE(level.floors.size(), 1u) << "level " << level.level;
    ASSERT_LE(level.floors.size(), 6u) << "level " << level.level;
    for (std::size_t i = 0; i < level.floors.size(); ++i) {
      EXPECT_EQ(level.floors[i]->number, static_cast<int>(i) + 1)
          << "level " << level.level << ": floors must be 1, 2, ... bottom to top";
      EXPECT_GT(level.floors[i]->Count(), 0) << "level " << level.level << ": an empty floor";
    }
  }
}

TEST_F(ShippedTable, KindsFitEverySkinAndEachKindGetsATriple) {
  const int skin = SmallestSkin();
  ASSERT_GE(skin, 16);
  for (const TableLevel& level : Table().levels) {
    EXPECT_GE(level.totalSprite, 1) << "level " << level.level;
    EXPECT_LE(level.totalSprite, skin) << "level " << level.level;
    EXPECT_LE(level.totalSprite, level.totalSquare / 3)
        << "level " << level.level << ": some kind would be dealt no tile";
  }
}

TEST_F(ShippedTable, NoTileFloats) {
  for (const TableLevel& level : Table().levels)
    for (std::size_t i = 1; i < level.floors.size(); ++i) {
      const TableFloor& f = *level.floors[i];
      const TableFloor& below = *level.floors[i - 1];
      for (int x = 0; x < f.Side(); ++x)
        for (int y = 0; y < f.Side(); ++y)
          if (f.Has(x, y)) {
            const int support = below.Has(x, y) + below.Has(x + 1, y) + below.Has(x, y + 1) +
                                below.Has(x + 1, y + 1);
            EXPECT_GT(support, 0) << "level " << level.level << " floor " << f.number << " cell ("
                                  << x + 1 << "," << y + 1 << ") rests on nothing";
          }
    }
}

TEST_F(ShippedTable, LevelsGetHarder) {
  const auto& levels = Table().levels;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GE(levels[i].floors.size(), levels[i - 1].floors.size()) << "level " << i + 1;
    // A level may trade a kind for a denser stack: one kind fewer than the level before at
    // most.
    EXPECT_GE(levels[i].totalSprite + 1, levels[i - 1].totalSprite) << "level " << i + 1;
  }
  // Kinds, tile counts and the covered share may dip from one level to the next (a breather),
  // but not from one block of ten levels to the next; near the top the covered share
  // saturates (a six-floor stack hides most of its tiles) and trades against kinds, hence
  // the slack.
  double lastKinds = 0, lastTiles = 0, lastCover = 0;
  for (std::size_t start = 0; start + 10 <= levels.size(); start += 10) {
    double kinds = 0, tiles = 0, cover = 0;
    for (std::size_t i = start; i < start + 10; ++i) {
      kinds += levels[i].totalSprite;
      tiles += levels[i].Tiles();
      cover += static_cast<double>(levels[i].CoveredTiles()) / levels[i].Tiles() / 10;
    }
    EXPECT_GE(kinds, lastKinds) << "levels " << start + 1 << "-" << start + 10;
    EXPECT_GE(tiles, lastTiles) << "levels " << start + 1 << "-" << start + 10;
    EXPECT_GE(cover + 0.03, lastCover) << "levels " << start + 1 << "-" << start + 10;
    lastKinds = kinds, lastTiles = tiles, lastCover = cover;
  }
  EXPECT_GT(levels.back().totalSprite, 2 * levels.front().totalSprite);
  EXPECT_GT(levels.back().floors.size(), levels.front().floors.size());
}

// Deals a level as the game does and taps free tiles at random: the early levels must be won
// by any sequence of taps (their few kinds can never fill the bar without a triple).
bool RandomTapperWins(const TableLevel& level, std::mt19937& rng) {
  struct Tile {
    int x, y, floor, kind;
  };
  const int q = level.totalSquare / 3, kinds = level.totalSprite, r = q % kinds;
  std::vector<int> left;
  for (int k = 0; k < kinds; ++k) left.push_back(3 * (q / kinds + (k < r)));
  std::vector<TableFloor> floors;
  for (const TableFloor* f : level.floors) floors.push_back(*f);
  TableLevel board = level;
  board.floors.clear();
  for (const TableFloor& f : floors) board.floors.push_back(&f);

  std::vector<Tile> tiles;
  for (const TableFloor& f : floors)
    for (int x = 0; x < f.Side(); ++x)
      for (int y = 0; y < f.Side(); ++y) {
        if (!f.Has(x, y)) continue;
        std::vector<int> open;
        for (int k = 0; k < kinds; ++k)
          if (left[static_cast<std::size_t>(k)] > 0) open.push_back(k);
        if (open.empty()) return false;  // a tile without a picture
        const int k = level.level == 1 ? open.front() : open[rng() % open.size()];
        --left[static_cast<std::size_t>(k)];
        tiles.push_back({x, y, f.number, k});
      }

  std::vector<int> bar(static_cast<std::size_t>(kinds), 0);
  int inBar = 0;
  while (!tiles.empty()) {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (!board.IsCovered(tiles[i].x, tiles[i].y, tiles[i].floor)) free.push_back(i);
    if (free.empty()) return false;
    const std::size_t pick = free[rng() % free.size()];
    const Tile t = tiles[pick];
    tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pick));
    TableFloor& f = floors[static_cast<std::size_t>(t.floor - 1)];
    f.cells[static_cast<std::size_t>(t.x)][static_cast<std::size_t>(t.y)] = 0;
    if (++bar[static_cast<std::size_t>(t.kind)] == 3) {
      bar[static_cast<std::size_t>(t.kind)] = 0;
      inBar -= 2;
    } else if (++inBar >= kBarLength) {
      return false;
    }
  }
  return true;
}

TEST_F(ShippedTable, EarlyLevelsAreWonByAnySequenceOfTaps) {
  std::mt19937 rng(12345);
  const auto& levels = Table().levels;
  for (std::size_t i = 0; i < levels.size() && i < kEasyLevels; ++i) {
    EXPECT_LE(levels[i].totalSprite, 3) << "level " << i + 1;
    for (int game = 0; game < 30; ++game)
      ASSERT_TRUE(RandomTapperWins(levels[i], rng)) << "level " << i + 1 << " game " << game;
  }
}

TEST_F(ShippedTable, FirstLevelOpensWithAFreeTripleOfTheFirstKind) {
  // Level 1 is dealt in building order, so its first three tiles built are the first kind;
  // the tutorial's three guided taps need all of them free from the start.
  const TableLevel& first = Table().levels.front();
  int seen = 0;
  for (const TableFloor* f : first.floors)
    for (int x = 0; x < f->Side() && seen < 3; ++x)
      for (int y = 0; y < f->Side() && seen < 3; ++y)
        if (f->Has(x, y)) {
          EXPECT_FALSE(first.IsCovered(x, y, f->number))
              << "cell (" << x + 1 << "," << y + 1 << ")";
          ++seen;
        }
  EXPECT_EQ(seen, 3);
}

TEST_F(ShippedTable, LaterLevelsCanJamTheBar) {
  // From the first level after the easy ones every level deals four kinds or more, so the
  // bar can jam (the avoid-triples play of the revive and lose flow needs it).
  const auto& levels = Table().levels;
  ASSERT_GT(levels.size(), static_cast<std::size_t>(kEasyLevels));
  for (std::size_t i = kEasyLevels; i < levels.size(); ++i)
    EXPECT_GE(levels[i].totalSprite, 4) << "level " << i + 1;
}

}  // namespace
}  // namespace tools_test
