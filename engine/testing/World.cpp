// The test harness World.
#include "engine/testing/World.h"

#include "engine/template/SceneLoader.h"

namespace engine::testing {

namespace {
WorldOptions ToWorldOptions(const Options& o) {
  WorldOptions w;
  w.seed = o.seed;
  w.screenWidth = o.screenWidth;
  w.screenHeight = o.screenHeight;
  w.fixedDeltaTime = o.fixedDeltaTime;
  w.language = o.language;
  w.resourcesDir = o.resourcesDir;
#ifdef TRISTACK_RESOURCES_DIR
  if (w.resourcesDir.empty()) w.resourcesDir = TRISTACK_RESOURCES_DIR;
#endif
  return w;
}
}  // namespace

World::World(Options options)
    : engine::World(ToWorldOptions(options)),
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
