// Paces the window loop to the application's switches: the frame rate game code asks for
// (Application.targetFrameRate; -1 or 0 is the platform default, 60 on the desktop) and
// whether the screen is kept awake (Application.neverSleep). Pure arithmetic and change
// tracking, so the loop's pacing is tested without a window or a clock.
#pragma once

#include <optional>

#include "engine/core/Application.h"

namespace app {

class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;
  static constexpr int kMaxFrameRate = 1000;

  // The frame rate the loop keeps to now.
  static int FrameRate(const engine::Application& app);
  // How long to wait after a frame that took `spentSeconds` (0 when it took its share).
  static double WaitSeconds(const engine::Application& app, double spentSeconds);

  // The keep-awake state to apply now, when it differs from the last one applied (and on the
  // first call); none when nothing changed.
  std::optional<bool> KeepAwakeChange(const engine::Application& app);

 private:
  std::optional<bool> applied_;
};

}  // namespace app
