// Hostile saved values through a real start: each row writes values into the settings file the
// game will find (enciphered, as the game writes them), starts the game headless until its main
// board is drawn, and checks that the start went through and that what the game kept is a state
// it can hold. A sanitizer report fails the test program (the tests stop on the first one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/App.h"
#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/json/Json.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/common/Utils.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/LevelsService.h"
#include "game/SavedNumbers.h"

namespace app {
namespace {

namespace fs = std::filesystem;
namespace J = QPlugin::Data::Json;
using QPlugin::Security::PlayerPrefsAES;
using Values = std::map<std::string, std::string>;

constexpr const char* kEnciphered[] = {"CommonInfo",
                                       "GuideDone",
                                       "LastSignTime",
                                       "SignedCount",
                                       "TodayInfo",
                                       "TodayRefreshTime",
                                       "SpinService_nextTimeStamp",
                                       "SpinService_canSpin",
                                       "RemoveAdsTime",
                                       "CurUseSkinId",
                                       "CurUseThemeId",
                                       "lang",
                                       "DataController_strSquareIndex",
                                       "DataController_strSceneIndex",
                                       "DataController_strGameTimes",
                                       "DataController_strPauseInterStamp",
                                       "DataController_strIsEvaluate",
                                       "DataController_strEvaluateLevel"};
// Kept in the plain store by the skin and theme table.
constexpr const char* kPlain[] = {"skin_key", "theme_key"};

// Every key holding `text`, the plain ones too.
Values Every(const std::string& text) {
  Values v;
  for (const char* k : kEnciphered) v[k] = text;
  for (const char* k : kPlain) v[std::string("plain:") + k] = text;
  return v;
}

int ShippedLevelCount() {
  std::ifstream in(fs::path(TRISTACK_RESOURCES_DIR) / "Levels.json");
  UI::LevelsService levels;
  levels.LoadFrom(J::JToken::Parse(std::string(std::istreambuf_iterator<char>(in), {})));
  return levels.TotalLevel;
}

struct DataDir {
  fs::path path =
      fs::temp_directory_path() / ("tristack-hostile-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  DataDir() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~DataDir() { fs::remove_all(path); }
};

TEST(HostileSavedState, EveryRowStartsToTheMainBoardInASaneState) {
  const std::int64_t now = UI::TimeUtil::Timestamp();
  const std::string farAhead = std::to_string(now + 400 * UI::TimeUtil::OneDay);
  const struct {
    const char* name;
    Values values;
  } rows[] = {
      {"an array under every key", Every("[1,2,3]")},
      {"an object under every key", Every(R"({"Level":5})")},
      {"a text under every key", Every("\"x\"")},
      {"the smallest numbers", Every("-9223372036854775808")},
      {"the largest numbers", Every("9223372036854775807")},
      {"small negatives", Every("-7")},
      {"a record that is a number", {{"CommonInfo", "42"}}},
      {"a record that is null", {{"CommonInfo", "null"}}},
      {"values of the wrong kind in the record",
       {{"CommonInfo",
         R"({"Level":"5","GiftBox":3,"Money":[1],"WatchNum":{},"1":"3","Coin":true,"Tips":null})"}}},
      {"extremes in the record",
       {{"CommonInfo",
         R"({"Level":-2147483648,"1":2147483647,"2":2147483647,"Coin":2147483640,"Tips":-100,)"
         R"("Refresh":1e300,"Revoke":-1e300,"Money":-2147483648,"WatchNum":2147483647})"}}},
      {"levels past the table", {{"CommonInfo", R"({"Level":99999})"}}},
      {"level zero", {{"CommonInfo", R"({"Level":0})"}}},
      {"times far in the future",
       {{"LastSignTime", farAhead},
        {"TodayRefreshTime", farAhead},
        {"SpinService_nextTimeStamp", farAhead},
        {"RemoveAdsTime", farAhead},
        {"SpinService_canSpin", "False"},
        {"DataController_strPauseInterStamp", farAhead}}},
      {"times before 1970",
       {{"LastSignTime", "-86400"},
        {"TodayRefreshTime", "-1"},
        {"SpinService_nextTimeStamp", "-9223372036854775807"},
        {"SpinService_canSpin", "False"},
        {"RemoveAdsTime", "-9223372036854775808"}}},
  };
  const int levelCount = ShippedLevelCount();
  ASSERT_GT(levelCount, 0);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DataDir dir;
    const fs::path settings = dir.path / engine::SettingsStore::kFileName;
    {
      engine::SettingsStore store(settings);
      PlayerPrefsAES::UseStore(&store);
      for (const auto& [key, text] : row.values) {
        if (key.rfind("plain:", 0) == 0)
          store.SetString(key.substr(6), text);
        else
          PlayerPrefsAES::SetString(key, text);
      }
      PlayerPrefsAES::UseStore(nullptr);
      ASSERT_TRUE(store.Save());
    }
    AppOptions o;
    o.headless = true;
    o.untilMainBoard = true;
    o.dataDir = dir.path.string();
    o.screenshot = (dir.path / "main.png").string();
    engine::LogCapture log;
    ::testing::internal::CaptureStdout();
    const int code = RunApp(o);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("tristack: main board drawn"), std::string::npos);
    // Each reader copes with its own values: the registry's last resort never has to.
    EXPECT_FALSE(log.Contains("[Services] a service could not read its saved state"));

    // What the game kept, read back as the next start will read it.
    engine::SettingsStore store(settings);
    PlayerPrefsAES::UseStore(&store);
    J::JTokenPtr info = UI::Utils::GetJson("CommonInfo");
    ASSERT_TRUE(info && info->IsObject()) << info->ToString();
    auto number = [&](const std::string& key) {
      auto v = info->At(key);
      EXPECT_TRUE(v && v->IsNumber()) << key;
      return v && v->IsNumber() ? v->AsLong() : -1;
    };
    EXPECT_GE(number("Level"), 1);
    EXPECT_LE(number("Level"), levelCount + 1);
    for (int level = 1; level <= levelCount; ++level) {
      EXPECT_GE(number(std::to_string(level)), 0) << level;
      EXPECT_LE(number(std::to_string(level)), UI::kMaxStars) << level;
    }
    for (const char* key : {"Coin", "Tips", "Refresh", "Revoke", "Money", "WatchNum"}) {
      EXPECT_GE(number(key), 0) << key;
      EXPECT_LE(number(key), UI::kMaxHeld) << key;
    }
    // A sign-in time the clock can't explain no longer holds the daily reward back.
    EXPECT_LE(PlayerPrefsAES::GetLong("LastSignTime", 0), now + 2 * UI::TimeUtil::OneDay);
    EXPECT_LE(PlayerPrefsAES::GetLong("TodayRefreshTime", 0), now + 2 * UI::TimeUtil::OneDay);
    PlayerPrefsAES::UseStore(nullptr);
  }
}

}  // namespace
}  // namespace app
