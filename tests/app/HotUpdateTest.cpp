// The hot update end to end: a patch of the main board made by the packer tool and offered by
// a loopback update service is found, downloaded and verified by the game switched on with
// --hot-update; from then on the game shows the patched page (the title turns red), while a
// game that never took the patch shows the built-in one.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "engine/base/Log.h"
#include "screens/ModMenu.h"
#include "tests/backend/support/UpdateServer.h"
#include "tests/support/ReadFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  return ::tests::ReadFileOrEmpty(p);
}

// Red pixels in the title's band of a 540 × 960 screenshot.
int RedTitlePixels(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int red = 0;
  for (int y = 150; y < 250 && y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] > 200 && p[1] < 110 && p[2] < 110) ++red;
    }
  SDL_FreeSurface(s);
  return red;
}

// A run that closes the day's sign-in dialog over the main board before its last frame.
AppOptions Headless(const fs::path& data, const fs::path& shot, int frames) {
  AppOptions o;
  o.script = (data.parent_path() / "close-sign-in.txt").string();
  o.headless = true;
  o.frames = frames;
  o.fixedStep = 1.0 / 60;
  o.dataDir = data.string();
  o.screenshot = shot.string();
  return o;
}

TEST(HotUpdate, APatchFromTheServiceChangesWhatTheGameShows) {
  const fs::path root =
      fs::temp_directory_path() / ("tristack-hotupdate-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The patch: the built-in main board with a red title.
  std::string page = ReadAll(fs::path(TRISTACK_RESOURCES_DIR) / "UI/MainBoard.tmpl.json");
  const std::string white = "\"fontSize\": 120,\n      \"color\": \"#FFFFFF\"";
  ASSERT_NE(page.find(white), std::string::npos) << "the title's colour moved in the template";
  page.replace(page.find(white), white.size(), "\"fontSize\": 120,\n      \"color\": \"#FF3030\"");
  fs::create_directories(root / "patch/UI");
  std::ofstream(root / "close-sign-in.txt") << "40 tap 475 148\n";
  std::ofstream(root / "patch/UI/MainBoard.tmpl.json", std::ios::binary) << page;

  backend::testing::UpdateServer server;
  const std::string pack = std::string(PATCHPACK_TOOL) + " " + (root / "patch").string() + " " +
                           (root / "out").string() + " --patch-version 3 --url '" +
                           server.PatchURLFormat() + "' > /dev/null";
  ASSERT_EQ(std::system(pack.c_str()), 0);
  server.Serve("UI_!_MainBoard", 3, ReadAll(root / "out/UI_!_MainBoard"));
  server.QueueCheck(ReadAll(root / "out/check.json"));
  server.QueueCheck(R"({"P":{"Type":0,"PatchVersion":3,"URL":")" + server.PatchURLFormat() +
                    "\"}}");

  // Before: the built-in page, and the shipped game (switched off) asks nothing.
  ASSERT_EQ(RunApp(Headless(root / "before", root / "before.png", 70)), 0);
  EXPECT_EQ(server.server.RequestCount(), 0u);
  EXPECT_EQ(RedTitlePixels((root / "before.png").string()), 0);

  // Switched on: the patch is found, downloaded, verified, and the game restarts.
  {
    engine::LogCapture log;
    AppOptions o = Headless(root / "data", root / "during.png", 600);
    o.hotUpdate = server.server.Origin();
    ASSERT_EQ(RunApp(o), 0);
    EXPECT_TRUE(log.Contains("Find patch: "));
    EXPECT_TRUE(log.Contains("[ModMenu] the patch is in place: restarting the game"));
  }
  EXPECT_TRUE(fs::is_regular_file(root / "data/Update/UI_!_MainBoard"));
  EXPECT_TRUE(fs::is_regular_file(root / "data/Update/.patchIndex"));
  EXPECT_GE(server.Checks().size(), 2u);  // the check after the download passed

  // The next start shows the patched page.
  ASSERT_EQ(RunApp(Headless(root / "data", root / "after.png", 70)), 0);
  EXPECT_GT(RedTitlePixels((root / "after.png").string()), 200);
  fs::remove_all(root);
}

// A fixed-step headless run counts a sixtieth of a second per frame however fast the frames
// go. A service that takes seconds to answer must still answer within the run's game time:
// while a transfer runs, a frame waits for the network up to its step, so 600 frames (ten
// seconds) are not over before a reply that takes three.
TEST(HotUpdate, ASlowServiceAnswersWithinTheRunsGameTime) {
  const fs::path root =
      fs::temp_directory_path() / ("tristack-hotupdate-slow-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  std::ofstream(root / "close-sign-in.txt") << "40 tap 475 148\n";
  backend::testing::UpdateServer server;
  backend::testing::Reply slow = backend::testing::Reply::Text(
      R"({"P":{"Type":0,"PatchVersion":0,"URL":")" + server.PatchURLFormat() + "\"}}");
  slow.delaySeconds = 3;
  server.QueueCheck(slow);
  UI::ModMenu::passUpdateTime = 0;  // no earlier check of this process counts
  engine::LogCapture log;
  AppOptions o = Headless(root / "data", root / "slow.png", 600);
  o.hotUpdate = server.server.Origin();
  ASSERT_EQ(RunApp(o), 0);
  EXPECT_EQ(server.Checks().size(), 1u);
  EXPECT_NE(UI::ModMenu::passUpdateTime, 0) << "the check's answer came within the run";
  fs::remove_all(root);
}

}  // namespace
}  // namespace app
