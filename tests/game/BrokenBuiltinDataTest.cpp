// Broken built-in tables met at run time: no abort, no throw, a clear line, and what must go
// on (the autosave) goes on. The executable's start-up check is tested in tests/app.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "foundation/common/Utils.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/DataController.h"
#include "game/GameTestBoard.h"
#include "game/LevelsService.h"
#include "game/Services.h"
#include "tests/game/ResourceOverlay.h"

namespace gametest {
namespace {

using Files = std::map<std::string, std::string>;

const char* kUnparsable = "{\"PigConfig\": {\"Values\": [[1, 2,";

TEST(BrokenBuiltinData, ABrokenPigConfigStillLeavesTheAutosaveRunning) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"unparsable", kUnparsable},
      {"a word for a number",
       R"({"PigConfig":{"Values":[["a",2,3,4,5,6,7]]},"ItemCost":{"Values":[]}})"},
      {"a short price row",
       R"({"PigConfig":{"Values":[[1,2,3,4,5,6,7]]},"ItemCost":{"Values":[[101]]}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResourceOverlay resources(Files{{"PigConfig.json", c.text}});
    Harness h(7, resources.Path().string());
    DataController& data = h.Data();
    EXPECT_TRUE(h.world().log().Contains(engine::LogLevel::Error, "cannot read \"PigConfig\""));
    data.GameTimes = 41;
    h.world().Steps(610);  // 61 s of 0.1 s frames
    EXPECT_EQ(QPlugin::Security::PlayerPrefsAES::GetInt("DataController_strGameTimes", 0), 41);
  }
}

TEST(BrokenBuiltinData, AnUnparsableDataTableRefusesTheLevelWithoutAnAbort) {
  ResourceOverlay resources(Files{{"Data.json", "{\"Floor\": {\"Values\": [[1, 1, 9, \"1,1\"]"}});
  Harness h(7, resources.Path().string());
  EXPECT_FALSE(h.Board().StartLevel(1));
  EXPECT_TRUE(h.world().log().Contains(engine::LogLevel::Error, "cannot start level 1"));
  EXPECT_FALSE(h.Data().levelData.has_value());
}

TEST(BrokenBuiltinData, AnUnparsableLevelsTableGivesNoLevelsAndSavesStillWork) {
  ResourceOverlay resources(Files{{"Levels.json", "[[[["}});
  Harness h(7, resources.Path().string());
  UI::LevelsService levels;
  EXPECT_NO_THROW(levels.Load());
  EXPECT_EQ(levels.TotalLevel, 0);
  EXPECT_TRUE(h.world().log().Contains(engine::LogLevel::Error, "cannot read \"Levels\""));
  EXPECT_NO_THROW(UI::Services::SaveServices());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// Saved values whose stored text does not decipher read as their defaults (logged by the
// enciphered store): the data controller's set-up does not fail, so it is still made whole.
TEST(DamagedSavedValues, ReadAsDefaultsAndTheDataControllerIsStillMade) {
  Harness h;
  using QPlugin::Security::PlayerPrefsAES;
  for (const char* key : {"DataController_strSquareIndex", "DataController_strGameTimes",
                          "DataController_strEvaluateLevel", "CommonInfo"})
    PlayerPrefsAES::Store().SetString(PlayerPrefsAES::StoreKey(key), "%%% not base64 %%%");
  DataController* data = DataController::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->squareIndex, 0);
  EXPECT_EQ(data->GameTimes, 0);
  EXPECT_EQ(data->EvaluateLevel, 6);
  EXPECT_TRUE(data->spritesInLevel.has_value());
  EXPECT_TRUE(h.world().log().Contains(engine::LogLevel::Error,
                                       "damaged value under \"DataController_strGameTimes\""));
  EXPECT_EQ(UI::Utils::GetJson("CommonInfo")->Count(), 0);
  EXPECT_TRUE(h.Start(1));
}

}  // namespace
}  // namespace gametest
