// A broken built-in table, template, picture set or tile picture stops the start with one clear
// line naming the file and exit code 2, before any play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/base/Log.h"
#include "tests/game/ResourceOverlay.h"

namespace app {
namespace {

using Files = std::map<std::string, std::string>;

// Points the executable at another resources folder for one run.
struct ResourcesEnv {
  explicit ResourcesEnv(const std::string& dir) { ::setenv("TRISTACK_RESOURCES", dir.c_str(), 1); }
  ~ResourcesEnv() { ::unsetenv("TRISTACK_RESOURCES"); }
};

// Starts the game on the built-in resources with `files` replaced; expects exit 2 before any
// frame and exactly one "[App] built-in" line, naming `file`.
void ExpectStartRefused(const Files& files, const std::string& file) {
  gametest::ResourceOverlay resources(files);
  ResourcesEnv env(resources.Path().string());
  const auto data = resources.Path() / "data-folder";
  AppOptions o;
  o.headless = true;
  o.frames = 2;
  o.dataDir = data.string();
  o.screenshot = (data / "last.png").string();
  engine::LogCapture log;
  EXPECT_EQ(RunApp(o), 2);
  int lines = 0;
  for (const auto& e : log.Entries())
    if (e.level == engine::LogLevel::Error && e.text.rfind("[App] built-in", 0) == 0) {
      ++lines;
      EXPECT_NE(e.text.find(file), std::string::npos) << e.text;
    }
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(std::filesystem::exists(o.screenshot));  // stopped before any frame
}

TEST(BrokenBuiltin, EachBrokenTableOrPictureStopsTheStartNamingTheFile) {
  const struct {
    const char* name;
    Files files;
    const char* file;  // the file the error line names
  } cases[] = {
      {"Data unparsable", Files{{"Data.json", "{\"Floor\": ["}}, "Data.json"},
      {"Data with a bad cell",
       Files{{"Data.json",
              R"({"Floor":{"Values":[[1,1,1,"0,1"]]},"Level":{"Values":[[1,1,3,"1",1]]}})"}},
       "Data.json"},
      {"Levels unparsable", Files{{"Levels.json", "[[[["}}, "Levels.json"},
      {"PigConfig unparsable", Files{{"PigConfig.json", "{"}}, "PigConfig.json"},
      {"tile picture broken", Files{{"Atlas/SquareSprite_0.png", "not a picture"}},
       "SquareSprite_0.png"},
      {"game pictures broken", Files{{"Atlas/GameUI.png", ""}}, "GameUI.png"},
      {"background broken", Files{{"Theme/i_skin_0.png", "\x89PNG"}}, "i_skin_0.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gametest::ResourceOverlay resources(c.files);
    ResourcesEnv env(resources.Path().string());
    const auto data = resources.Path() / "data-folder";
    AppOptions o;
    o.headless = true;
    o.frames = 2;
    o.scene = "Scenes/GameTest";
    o.dataDir = data.string();
    o.screenshot = (data / "last.png").string();
    engine::LogCapture log;
    EXPECT_EQ(RunApp(o), 2);
    int lines = 0;
    for (const auto& e : log.Entries())
      if (e.level == engine::LogLevel::Error && e.text.rfind("[App] built-in", 0) == 0) {
        ++lines;
        EXPECT_NE(e.text.find(c.file), std::string::npos) << e.text;
      }
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));  // stopped before any frame
  }
}

// Every page template, picture set description, scene and JSON table the game ships, each made
// unparsable in turn, and the tables the game reads each given a shape it can't use.
TEST(BrokenBuiltin, EveryShippedTemplateAndTableIsChecked) {
  namespace fs = std::filesystem;
  const fs::path root = TRISTACK_RESOURCES_DIR;
  std::vector<std::string> shipped;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && rel.size() > 5 && rel.substr(rel.size() - 5) == ".json")
      shipped.push_back(rel);
  }
  std::sort(shipped.begin(), shipped.end());
  ASSERT_GT(shipped.size(), 40u);
  for (const std::string& rel : shipped) {
    SCOPED_TRACE(rel);
    ExpectStartRefused(Files{{rel, "{\"cut\": ["}}, rel);
  }
  const struct {
    const char* file;
    const char* text;
  } shapes[] = {
      {"SpinData.json", R"([{"ItemId": 101, "Amount": 50, "Weight": 30}])"},
      {"SpinData.json", "[1, 2, 3, 4, 5, 6]"},
      {"SignData.json", R"([{"Day": 1, "Coin": 20}])"},
      {"GiftData.json", "[]"},
      {"GiftData.json", "[7]"},
      {"SkinUnlock.json", R"({"SkinUnlock": {"Values": [[0, 0]]}})"},
      {"SkinUnlock.json", "[]"},
      {"MiscConfig.json", R"([{"Key": "AdToCoin", "Value": 50}])"},
      {"Levels.json", "{}"},
      {"Atlas/Meta.atlas.json", R"({"texture": "Meta.png", "sprites": []})"},
      {"Atlas/Meta.atlas.json", R"({"texture": "Nothing.png", "sprites": [{"name": "a"}]})"},
  };
  for (const auto& c : shapes) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    ExpectStartRefused(Files{{c.file, c.text}}, c.file);
  }
}

}  // namespace
}  // namespace app
