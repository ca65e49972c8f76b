// Each developer scene runs headless in the executable and its last frame is written, with
// the developer overlay drawn over the scene where the scene has overlay components.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/App.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlWindow.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct DevScene {
  const char* scene;
  int width, height;
  // Whether the scene has overlay windows, and a point of one (1920-high reference pixels
  // from the top-left) where the overlay's dark window background shows.
  bool overlay;
  int x, y;
};

class DevScenes : public ::testing::TestWithParam<DevScene> {};

TEST_P(DevScenes, RunHeadlessAndWriteTheirFrame) {
  const DevScene& c = GetParam();
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& ch : name)
    if (ch == '/') ch = '-';
  const fs::path dir =
      fs::temp_directory_path() / ("tristack-devscene-" + std::to_string(::getpid()) + "-" + name);
  fs::create_directories(dir);
  AppOptions o;
  o.headless = true;
  o.frames = 8;
  o.scene = c.scene;
  o.width = c.width;
  o.height = c.height;
  o.dataDir = dir.string();
  o.screenshot = (dir / "shot.png").string();
  engine::LogCapture log;
  EXPECT_EQ(RunApp(o), 0);
  for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  auto shot = engine::sdl::LoadPng(o.screenshot);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, c.width);
  if (c.overlay) {
    // Inside the page-stack window (placed at 40, 40 on the 1920-high reference, scaled with
    // the screen): the overlay's dark window over the scene's light background.
    const float scale = std::max(0.5f, static_cast<float>(c.height) / 1920);
    const auto x = static_cast<size_t>(c.x * scale), y = static_cast<size_t>(c.y * scale);
    const uint8_t* px = &shot->rgba[(y * static_cast<size_t>(shot->width) + x) * 4];
    EXPECT_LT(px[0] + px[1] + px[2], 3 * 60) << "no overlay at " << x << ", " << y;
  }
  // Keep the picture for looking at when asked to.
  if (const char* keep = std::getenv("TRISTACK_KEEP_SHOTS"))
    fs::copy_file(o.screenshot,
                  fs::path(keep) / (fs::path(c.scene).filename().string() + "-" +
                                    std::to_string(c.width) + ".png"),
                  fs::copy_options::overwrite_existing);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DevScenes,
    ::testing::Values(DevScene{"Scenes/Dev/UIStack", 1080, 1920, true, 200, 105},
                      DevScene{"Scenes/Dev/UIStack", 1920, 1080, true, 200, 105},
                      DevScene{"Scenes/Dev/Masks", 1080, 1920, false, 0, 0},
                      DevScene{"Scenes/Dev/Tools", 1080, 1920, false, 0, 0}));

}  // namespace
}  // namespace app
