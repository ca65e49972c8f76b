// The test harness World.
#include "engine/testing/World.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/template/SceneLoader.h"

namespace engine::testing {

namespace {
// Builds a World around a data folder it may own and drives it by hand. Each stepping method ends
// in Step, which advances the elapsed clock and runs one frame, so the caps of the run-until
// methods count stepped seconds, not real time.
std::string MakeTempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tristack-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern holds the real folder name afterwards.
  if (!::mkdtemp(pattern.data()))
    return (std::filesystem::temp_directory_path() / "tristack-test").string();
  return pattern;
}

WorldOptions ToWorldOptions(const Options& o, const std::string& tempDataDir) {
  WorldOptions w;
  w.seed = o.seed;
  w.screenWidth = o.screenWidth;
  w.screenHeight = o.screenHeight;
  w.fixedDeltaTime = o.fixedDeltaTime;
  w.language = o.language;
  w.resourcesDir = o.resourcesDir;
  w.dataDir = o.dataDir.empty() ? tempDataDir : o.dataDir;
  w.streamingAssetsDir = o.streamingAssetsDir;
#ifdef TRISTACK_RESOURCES_DIR
  if (w.resourcesDir.empty()) w.resourcesDir = TRISTACK_RESOURCES_DIR;
#endif
  return w;
}
}  // namespace

namespace detail {
TempFolder::~TempFolder() {
  // The path is empty when the caller supplied a data folder, which is then left alone.
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}
}  // namespace detail

// Order matters: TempFolder comes first because the engine World needs its path, and the options
// are moved only after both bases have read them. From there on only options_ is valid to read.
World::World(Options options)
    : detail::TempFolder(options.dataDir.empty() ? MakeTempDataDir() : std::string()),
      engine::World(ToWorldOptions(options, detail::TempFolder::path)),
      options_(std::move(options)),
      log_(options_.captureLog ? std::make_unique<LogCapture>() : nullptr) {
  InstallTemplateScenes(*this);
}

World::~World() = default;

void World::Step(double seconds) {
  if (seconds < 0) seconds = options_.frameSeconds;
  elapsed_ += seconds;
  RunFrame(seconds);
}

void World::Steps(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

bool World::RunUntil(const std::function<bool()>& done, double capSeconds) {
  double start = elapsed_;
  while (true) {
    if (done()) return true;
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame at the cap.
    if (elapsed_ - start >= capSeconds - 1e-9) return false;
    Step();
  }
}

bool World::RunUntilIdle(double capSeconds) {
  double start = elapsed_;
  Step();
  while (HasPendingFiniteWork()) {
    if (elapsed_ - start >= capSeconds - 1e-9) return false;
    Step();
  }
  return true;
}

}  // namespace engine::testing
