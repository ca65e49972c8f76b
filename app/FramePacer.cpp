/*
 * Turns the application's requested frame rate into a wait for each frame, and reports its
 * keep-awake flag only on a change.
 */
#include "app/FramePacer.h"

#include <algorithm>

namespace app {

int FramePacer::FrameRate(const engine::Application& app) {
  if (app.targetFrameRate <= 0) return kDefaultFrameRate;
  return std::min(app.targetFrameRate, kMaxFrameRate);
}

double FramePacer::WaitSeconds(const engine::Application& app, double spentSeconds) {
  // At 60 frames a second, 5 ms spent leaves about 11.7 ms; 20 ms leaves 0.
  return std::max(0.0, 1.0 / FrameRate(app) - spentSeconds);
}

std::optional<bool> FramePacer::KeepAwakeChange(const engine::Application& app) {
  if (applied_ == app.neverSleep) return std::nullopt;
  applied_ = app.neverSleep;
  return app.neverSleep;
}

}  // namespace app
