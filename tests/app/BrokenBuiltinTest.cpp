// A broken built-in table or tile picture stops the start with one clear line naming the file
// and exit code 2, before any play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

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

}  // namespace
}  // namespace app
