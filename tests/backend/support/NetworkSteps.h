// Stepping a test World while replies travel over real sockets: the injected clock moves one
// frame per step, and a little real time passes between frames so that the loopback server
// and the transfers can make progress. Bounded by a number of frames, never by wall time.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/World.h"

namespace backend::testing {

inline bool StepUntil(engine::testing::World& world, const std::function<bool()>& done,
                      int maxFrames = 4000, double frameSeconds = 1.0 / 60.0) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    world.Step(frameSeconds);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return done();
}

}  // namespace backend::testing
