// The executable's loop, headless: a script's tap and OK reach the button and the last frame
// is written as PNG; with a game scene, a tap reaches a tile; the number-pair scene starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/base/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("tristack-app-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

TEST(RunApp, HeadlessRunReplaysTheScriptAndWritesTheScreenshot) {
  TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = 5;
  o.script = (dir.path / "s.txt").string();
  o.screenshot = (dir.path / "shots" / "last.png").string();
  o.dataDir = dir.path.string();
  o.width = 270;
  o.height = 480;
  o.scene = "TestPage";  // the developer scene
  // The button at 270 × 480 is half the 540 × 960 one: the tap goes to its centre.
  std::ofstream(dir.path / "s.txt", std::ios::trunc) << "1 tap 135 385\n3 key Return\n";
  engine::LogCapture log;
  EXPECT_EQ(RunApp(o), 0);
  EXPECT_TRUE(fs::exists(o.screenshot));
  EXPECT_TRUE(log.Contains("[TestPage] button clicked (1)"));
  EXPECT_TRUE(log.Contains("[TestPage] button clicked (2)"));
  EXPECT_TRUE(log.Contains("[App] 2 clicks"));
  EXPECT_TRUE(log.Contains("[App] client host started"));
}

TEST(RunApp, WithoutASceneTheGameStartsAtItsMainBoard) {
  TempDir dir;
  AppOptions o;
  o.headless = true;
  o.untilMainBoard = true;
  o.dataDir = dir.path.string();
  o.screenshot = (dir.path / "main.png").string();
  engine::LogCapture log;
  EXPECT_EQ(RunApp(o), 0);
  EXPECT_TRUE(fs::exists(o.screenshot));
  EXPECT_TRUE(log.Contains("[App] player at level 1, 0 stars, 0 coins"));
  EXPECT_FALSE(log.Contains("[TestPage]"));
}

TEST(RunApp, ASceneIsPlayedWithTaps) {
  TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = 40;
  o.fixedStep = 0.1;  // the floors are in and the level live by frame 20
  o.scene = "Scenes/GameTest";
  o.script = (dir.path / "s.txt").string();
  o.screenshot = (dir.path / "last.png").string();
  o.dataDir = dir.path.string();
  // Level 1 is one floor of 3 × 3 free tiles; at 540 × 960 the middle one is here.
  std::ofstream(dir.path / "s.txt", std::ios::trunc) << "25 tap 270 417\n";
  engine::LogCapture log;
  EXPECT_EQ(RunApp(o), 0);
  EXPECT_TRUE(log.Contains("[App] level 1 is live"));
  EXPECT_TRUE(log.Contains("[App] level 1 live: 8 tiles on the board, 1 in the bar"));

  o.scene = "Scenes/None";
  EXPECT_EQ(RunApp(o), 2);
}

TEST(RunApp, TheNumberPairSceneStartsItsLevel) {
  TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = 20;
  o.fixedStep = 0.1;  // level 3's one floor of 8 cells is in and takes taps by frame 10
  o.scene = "Scenes/NumberTest";
  o.level = 3;
  o.screenshot = (dir.path / "numbers.png").string();
  o.dataDir = dir.path.string();
  engine::LogCapture log;
  EXPECT_EQ(RunApp(o), 0);
  EXPECT_TRUE(fs::exists(o.screenshot));
  EXPECT_TRUE(log.Contains("[App] number-pair level 3 playing: 8 cells left"));
}

TEST(RunApp, ABadScriptStopsBeforeAnythingOpens) {
  TempDir dir;
  std::ofstream(dir.path / "bad.txt") << "1 hop\n";
  AppOptions o;
  o.headless = true;
  o.script = (dir.path / "bad.txt").string();
  EXPECT_EQ(RunApp(o), 2);
}

TEST(FindResource, LooksInFoldersInOrderAndRefusesEscapes) {
  TempDir dir;
  fs::create_directories(dir.path / "a" / "UI");
  fs::create_directories(dir.path / "b" / "UI");
  std::ofstream(dir.path / "b" / "UI" / "x.png") << "b";
  std::ofstream(dir.path / "b" / "UI" / "y.ogg") << "b";
  std::ofstream(dir.path / "secret.png") << "s";
  const std::string a = (dir.path / "a").string(), b = (dir.path / "b").string();
  EXPECT_EQ(FindResource("UI/x", {".png"}, {a, b}), (dir.path / "b" / "UI" / "x.png").string());
  std::ofstream(dir.path / "a" / "UI" / "x.png") << "a";
  EXPECT_EQ(FindResource("UI/x", {".png"}, {a, b}), (dir.path / "a" / "UI" / "x.png").string());
  EXPECT_EQ(FindResource("UI/y", {".wav", ".ogg"}, {a, b}),
            (dir.path / "b" / "UI" / "y.ogg").string());
  EXPECT_FALSE(FindResource("UI/none", {".png"}, {a, b}));
  EXPECT_FALSE(FindResource("../secret", {".png"}, {a}));
  EXPECT_FALSE(FindResource("UI/../../secret", {".png"}, {a}));
  EXPECT_FALSE(FindResource((dir.path / "secret").string(), {".png"}, {a}));
  EXPECT_FALSE(FindResource("", {".png"}, {a}));
}

}  // namespace
}  // namespace app
