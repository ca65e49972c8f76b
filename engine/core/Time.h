// Frame time as game code reads it. Game time honours timeScale; real (unscaled) time does
// not. During a fixed step, deltaTime reads fixedDeltaTime.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0;          // game seconds of this frame (fixedDeltaTime inside a fixed step)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double time = 0;                  // game seconds since start, at the start of this frame
  double unscaledTime = 0;          // real seconds since start, at the start of this frame
  double realtimeSinceStartup = 0;  // same clock as unscaledTime (the injected clock in tests)
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;    // game time of the latest fixed step
  int64_t frameCount = 0;  // frames started so far (1 during the first frame)
  bool inFixedStep = false;
};

}  // namespace engine
