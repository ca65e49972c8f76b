// Interpolation that advances with the frame: the caller keeps a timer between frames, each
// call adds the frame's game-time duration to it and returns the value at timer / time
// (clamped to [0, 1]; `to` exactly once the time is reached). Also per-axis angle stepping.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace TeskUtility {

class MathUtility {
 public:
  // These read the frame's duration from the current world (0 without one).
  static float UniformLerp(float from, float to, float& timer, float time);
  static engine::Vector3 UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer,
                                     float time);
  static engine::Quaternion UniformLerp(engine::Quaternion from, engine::Quaternion to,
                                        float& timer, float time);

  // The same with the frame's duration given.
  static float UniformLerp(float from, float to, float& timer, float time, float deltaTime);
  static engine::Vector3 UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer,
                                     float time, float deltaTime);
  // Normalised linear interpolation, along the shorter way (q and -q are the same rotation).
  static engine::Quaternion UniformLerp(engine::Quaternion from, engine::Quaternion to,
                                        float& timer, float time, float deltaTime);

  // Each Euler angle (degrees) moved toward its target the shorter way round by at most t.
  static engine::Vector3 MoveTowardsAngle(engine::Vector3 from, engine::Vector3 to, float t);
  static float MoveTowardsAngle(float from, float to, float maxDelta);
  // The shortest signed difference from `from` to `to`, in (-180, 180].
  static float DeltaAngle(float from, float to);
};

}  // namespace TeskUtility
