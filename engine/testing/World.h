// The test harness: a World on an injected clock with a seeded generator, stepped by hand.
//
//   engine::testing::World world{{.seed = 7}};
//   world.Step();                                  // one frame of the default 1/60 s
//   world.RunUntil([&] { return done; });          // up to a cap of game-clock seconds
//   world.RunUntilIdle();                          // until no finite work is pending
//
// Log lines are captured (world.log()) so that expected errors stay quiet (captures nest, the
// innermost records, and they may end in any order); scenes load from the built-in resources
// folder (or options.resourcesDir) through page templates.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine::testing {

struct Options {
  uint64_t seed = 0;
  double frameSeconds = 1.0 / 60.0;  // Step()'s default
  int screenWidth = 1080;
  int screenHeight = 1920;
  float fixedDeltaTime = 0.02f;
  SystemLanguage language = SystemLanguage::English;
  std::string resourcesDir{};  // empty: the repository's resources folder when known
  std::string dataDir{};       // empty: a fresh temporary folder, removed with the World
  std::string streamingAssetsDir{};
  bool captureLog = true;
};

namespace detail {
// A temporary data folder, removed after the World it serves has shut down (bases are
// destroyed in reverse order, so it is declared first).
struct TempFolder {
  explicit TempFolder(std::string p) : path(std::move(p)) {}
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path;
};
}  // namespace detail

class World : private detail::TempFolder, public engine::World {
 public:
  explicit World(Options options = {});
  ~World();

  // The data folder in use (the temporary one unless options.dataDir was given).
  const std::string& dataFolder() const { return dataDir(); }

  // One frame of `seconds` (default: options.frameSeconds) on the injected clock.
  void Step(double seconds = -1);
  void Steps(int frames, double seconds = -1);
  // Steps until `done()` holds (checked before each frame) or `capSeconds` of clock passed.
  // True when `done()` held.
  bool RunUntil(const std::function<bool()>& done, double capSeconds = 10);
  // Steps at least once, then until no finite work is pending (tasks with an end, one-shot
  // timed calls, posted work, and every source added with AddPendingWorkSource) or the cap.
  // True when idle.
  bool RunUntilIdle(double capSeconds = 30);
  // Clock seconds stepped so far.
  double elapsed() const { return elapsed_; }

  // The captured log. With captureLog off, capturing starts at the first call.
  LogCapture& log() {
    if (!log_) log_ = std::make_unique<LogCapture>();
    return *log_;
  }

  const Options& options() const { return options_; }

 private:
  Options options_;
  std::unique_ptr<LogCapture> log_;
  double elapsed_ = 0;
};

}  // namespace engine::testing
