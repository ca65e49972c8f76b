// The "Levels" table as the levels service reads it: the block texts, the level rows, the
// lookups and their failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/json/JToken.h"
#include "game/AudioPath.h"
#include "game/LevelLoader.h"
#include "game/LevelsService.h"

namespace gametest {
namespace {

using QPlugin::Data::Json::JToken;

// An unfinished pair and a malformed one are treated differently: a last pair with no closing
// bracket is dropped, a closed pair that does not read as numbers throws.
TEST(NumberLevelTable, BlockTextsReadAsRowAndColumnPairs) {
  struct Case {
    const char* text;
    std::vector<engine::Vector2> blocks;
  };
  // "(1,2)(3,4" yields just {1, 2}, spaces around numbers are accepted, and a third number, as in
  // "(1,2,7)", is ignored.
  for (const Case& c : {Case{"(1,2)(3,4)", {{1, 2}, {3, 4}}}, Case{"(1,2)(3,4", {{1, 2}}},
                        Case{"", {}}, Case{"( 9 , 1 )", {{9, 1}}}, Case{"(1,2,7)", {{1, 2}}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Game::LevelLoader::ParseBlocks(c.text), c.blocks);
  }
  for (const char* bad : {"(1 2)", "(a,1)", "(1,)", "(1,2x)"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Game::LevelLoader::ParseBlocks(bad), std::runtime_error);
  }
}

// In a Level row, column 1 is the lookup number, then come the cell count, the block-set keys,
// MaxNum and SamePercent. A Floor row is keyed by column 0; its column 2 may hold a word, here
// "x", without failing the load. TotalLevel counts rows, so levels 7 and 30 give 2.
TEST(NumberLevelTable, RowsAreReadByPositionAndLevelNumbersNeedNotFollowEachOther) {
  UI::LevelsService levels;
  levels.LoadFrom(JToken::Parse(R"json({
      "Floor": {"Values": [[4, 2, 0, "(1,1)(1,2)"], [9, 1, "x", "(3,3)"]]},
      "Level": {"Values": [[0, 7, 3, "4,9", 8, 60], [0, 30, 2, "4", 9, 0]]},
      "Other": 1})json"));
  EXPECT_EQ(levels.TotalLevel, 2);
  const Game::LevelData& seven = levels.GetLevelData(7);
  EXPECT_EQ(seven.CellCount, 3);
  EXPECT_EQ(seven.MaxNum, 8);
  EXPECT_EQ(seven.SamePercent, 60);
  EXPECT_EQ(seven.LevelFloors, (std::vector<int>{4, 9}));
  const Game::FloorData* four = levels.GetFloorBlocks(4);
  ASSERT_NE(four, nullptr);
  EXPECT_EQ(four->Floor, 2);
  EXPECT_EQ(four->Blocks, (std::vector<engine::Vector2>{{1, 1}, {1, 2}}));
  // 8 lies between the two known numbers, so a lookup must match exactly and not fall back to a
  // neighbour.
  EXPECT_THROW(levels.GetLevelData(8), std::out_of_range);
}

// Unlike an unknown level, which throws, an unknown block set returns null and logs an error, so
// callers must check the pointer.
TEST(NumberLevelTable, AMissingBlockSetIsLoggedAndNone) {
  engine::LogCapture log;
  UI::LevelsService levels;
  levels.LoadFrom(JToken::Parse(R"json({"Floor": {"Values": []}, "Level": {"Values": []}})json"));
  EXPECT_EQ(levels.GetFloorBlocks(3), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " floor not exist "));
}

TEST(NumberLevelTable, MalformedTablesFailTheLoadAndKeepNothingHalfRead) {
  const char* const kBad[] = {
      // no block sets; a short row; a repeated block-set key; a key that is not a number; a
      // repeated level
      R"json({"Level": {"Values": []}})json",
      R"json({"Floor": {"Values": [[1, 1, 0]]}, "Level": {"Values": []}})json",
      R"json({"Floor": {"Values": [[1, 1, 0, "(1,1)"], [1, 2, 0, "(1,1)"]]},
              "Level": {"Values": []}})json",
      R"json({"Floor": {"Values": []}, "Level": {"Values": [[0, 1, 2, "1,x", 9, 50]]}})json",
      R"json({"Floor": {"Values": []},
              "Level": {"Values": [[0, 1, 2, "1", 9, 50], [0, 1, 2, "1", 9, 50]]}})json"};
  // Each text is well-formed JSON, so the failure comes from LoadFrom and not from the parser.
  for (const char* bad : kBad) {
    SCOPED_TRACE(bad);
    UI::LevelsService levels;
    EXPECT_ANY_THROW(levels.LoadFrom(JToken::Parse(bad)));
    // In the last case the first row for level 1 is good and its repeat fails. The level must
    // still be unknown afterwards, so rows read before a failure may not show.
    EXPECT_EQ(levels.TotalLevel, 0);
    EXPECT_THROW(levels.GetLevelData(1), std::out_of_range);
  }
}

TEST(NumberLevelTable, TheSharedSoundsHaveTheirPaths) {
  EXPECT_STREQ(Game::AudioPath::NCellClear, "Audio/clear");
  EXPECT_STREQ(Game::AudioPath::GameWin, "Audio/win");
  EXPECT_STREQ(Game::AudioPath::GameLose, "Audio/lose");
}

}  // namespace
}  // namespace gametest
