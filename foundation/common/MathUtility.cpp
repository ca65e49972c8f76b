/*
 * Computes timed interpolation and angle steps without keeping state: the elapsed time lives in
 * the caller's `timer`. The timed forms share one step that adds the duration and yields a
 * fraction, and the forms without a duration forward to them with the current world's. `from` has
 * to stay the starting value for the whole run, since feeding a result back in would apply the
 * fraction to an already shortened distance.
 */
#include "foundation/common/MathUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace TeskUtility {
namespace {

float FrameDelta() {
  engine::World* world = engine::World::Current();
  return world ? world->time().deltaTime : 0.0f;
}

// Advances the timer; the fraction reached, 1 once `time` is reached (also for time <= 0).
float Advance(float& timer, float time, float deltaTime) {
  timer += deltaTime;
  // Testing `time <= 0` here also keeps zero out of the division below. The timer is not capped
  // and keeps growing after the end, so the caller resets it before a new run.
  if (time <= 0 || timer >= time) return 1;
  return std::clamp(timer / time, 0.0f, 1.0f);
}

}  // namespace

float MathUtility::UniformLerp(float from, float to, float& timer, float time, float deltaTime) {
  const float t = Advance(timer, time, deltaTime);
  return t >= 1 ? to : from + (to - from) * t;
}

engine::Vector3 MathUtility::UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer,
                                         float time, float deltaTime) {
  const float t = Advance(timer, time, deltaTime);
  return t >= 1 ? to : engine::Vector3::Lerp(from, to, t);
}

engine::Quaternion MathUtility::UniformLerp(engine::Quaternion from, engine::Quaternion to,
                                            float& timer, float time, float deltaTime) {
  const float t = Advance(timer, time, deltaTime);
  if (t >= 1) return to;
  const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
  const float s = dot < 0 ? -1.0f : 1.0f;
  engine::Quaternion q{from.x + (s * to.x - from.x) * t, from.y + (s * to.y - from.y) * t,
                       from.z + (s * to.z - from.z) * t, from.w + (s * to.w - from.w) * t};
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Unit inputs don't get here, as the sign flip keeps them at most a right angle apart; the test
  // guards the division for degenerate ones such as all-zero quaternions.
  if (n < 1e-12f) return to;
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
  return UniformLerp(from, to, timer, time, FrameDelta());
}
engine::Vector3 MathUtility::UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer,
                                         float time) {
  return UniformLerp(from, to, timer, time, FrameDelta());
}
engine::Quaternion MathUtility::UniformLerp(engine::Quaternion from, engine::Quaternion to,
                                            float& timer, float time) {
  return UniformLerp(from, to, timer, time, FrameDelta());
}

float MathUtility::DeltaAngle(float from, float to) {
  // fmod leaves a value between -360 and 360, so one correction is enough: 350 to 10 gives -340,
  // then 20. The `<=` below turns -180 into 180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

float MathUtility::MoveTowardsAngle(float from, float to, float maxDelta) {
  const float delta = DeltaAngle(from, to);
  if (std::fabs(delta) <= maxDelta) return to;  // arrived: the target itself, not an alias of it
  // The sum is not wrapped: from 358 toward 10 by at most 5 gives 363.
  return from + (delta > 0 ? maxDelta : -maxDelta);
}

engine::Vector3 MathUtility::MoveTowardsAngle(engine::Vector3 from, engine::Vector3 to, float t) {
  return {MoveTowardsAngle(from.x, to.x, t), MoveTowardsAngle(from.y, to.y, t),
          MoveTowardsAngle(from.z, to.z, t)};
}

}  // namespace TeskUtility
