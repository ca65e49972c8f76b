// The played board redrawn frame after frame only where it changed (the floors flying in,
// then the clock's bar) shows exactly what a whole redraw of the same frame shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/AppSession.h"
#include "app/ScenePlay.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(BoardRedraw, ChangedRegionsAddUpToTheWholeFrame) {
  const fs::path dir =
      fs::temp_directory_path() / ("tristack-redraw-" + std::to_string(::getpid()));
  engine::LogCapture log;
  AppOptions o;
  o.headless = true;
  o.width = 270;
  o.height = 480;
  o.scene = "Scenes/GameTest";
  o.level = 30;
  o.fixedStep = 1.0 / 30;
  o.dataDir = dir.string();
  int code = -1;
  auto session = AppSession::Start(o, code);
  ASSERT_TRUE(session) << code;
  long long partialFrames = 0;
  for (int i = 0; i < 90; ++i) {
    session->RunFrame(*o.fixedStep);
    const long long px = session->backend().LastStats().redrawnPixels;
    partialFrames += px > 0 && px < 270 * 480;
    if (i % 5 == 4) {
      const auto shown = *session->backend().ReadPixels();
      session->backend().Invalidate();
      session->backend().Render(session->ui().drawList(), {0, 0, 0, 1});
      const auto whole = *session->backend().ReadPixels();
      EXPECT_EQ(engine::render::CompareImages(shown, whole, 0).farPixels, 0) << "frame " << i;
    }
    session->EndFrame();
  }
  EXPECT_GT(partialFrames, 0);
  EXPECT_TRUE(session->play()->live());
  session.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app
