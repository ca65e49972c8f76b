// The I/O parts in the frame: settings written at the end of a changed frame and on pause,
// surviving a restart; web replies and asynchronous loads arriving on the main thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/EngineIo.h"
#include "engine/testing/World.h"

// Runs whole test worlds and checks that file and settings work happens at the right point of a
// frame. Each test builds a World and reaches its parts through EngineIo::Of, then moves it on
// with Step, SetPaused or RunUntilIdle. Results are read from the store's dirty flag, from the
// disk, or from a second World opened on the same folder.
TEST(EngineIo, SettingsAreWrittenAtTheEndOfTheFrameAndSurviveARestart) {
  // The test names the folder itself because a second World has to open it after the first is
  // gone. The process id keeps test runs in parallel apart.
  auto dir = std::filesystem::temp_directory_path() / ("tristack-io-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    engine::testing::World world{{.dataDir = dir.string()}};
    auto& settings = engine::EngineIo::Of(world).settings();
    settings.SetInt("level", 12);
    EXPECT_TRUE(settings.Dirty());
    world.Step();
    EXPECT_FALSE(settings.Dirty());
    settings.SetString("name", "Ann");
    world.SetPaused(true);  // pause writes at once
    EXPECT_FALSE(settings.Dirty());
    settings.SetFloat("volume", 0.5f);
  }  // shutting down writes what is left
  engine::testing::World again{{.dataDir = dir.string()}};
  auto& settings = engine::EngineIo::Of(again).settings();
  EXPECT_EQ(settings.GetInt("level"), 12);
  EXPECT_EQ(settings.GetString("name"), "Ann");
  EXPECT_FLOAT_EQ(settings.GetFloat("volume"), 0.5f);
  std::filesystem::remove_all(dir);
}

TEST(EngineIo, ComponentsWriteOnPauseBeforeTheStoreSaves) {
  struct Saver : engine::Component {
    void OnApplicationPause(bool paused) override {
      if (paused) engine::EngineIo::Of(world()).settings().SetInt("saved", 1);
    }
  };
  engine::testing::World world;
  auto& io = engine::EngineIo::Of(world);
  // The component writes its value during the pause itself, so the store has to save after the
  // components were told. Saved earlier, the store would still be dirty below.
  world.CreateObject("S")->AddComponent<Saver>();
  world.SetPaused(true);
  EXPECT_FALSE(io.settings().Dirty());
  EXPECT_TRUE(std::filesystem::exists(io.settings().File()));
}

TEST(EngineIo, FileRequestsCompleteInALaterFrameOnTheMainThread) {
  engine::testing::World world;
  auto file = std::filesystem::path(world.dataFolder()) / "hello.txt";
  std::ofstream(file) << "hello";
  std::string got;
  engine::EngineIo::Of(world).web().Get(
      engine::FileUrl(file), [&](const engine::WebRequestPtr& r) { got = std::string(r->Text()); });
  EXPECT_TRUE(world.RunUntilIdle(5));
  EXPECT_EQ(got, "hello");
}

TEST(EngineIo, TheHarnessDataFolderGoesWithTheWorld) {
  std::string folder;
  {
    engine::testing::World world;
    folder = world.dataFolder();
    engine::EngineIo::Of(world).settings().SetInt("x", 1);
    world.Step();
    // Checked while the world lives, so that its absence afterwards shows a removal and not a
    // folder that never existed.
    EXPECT_TRUE(std::filesystem::exists(folder));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}
