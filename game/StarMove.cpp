/*
 * Moves an object along a Bezier curve whose control points are pushed off the straight line in
 * random directions in the xy plane. Both entry points draw those points once, capture them in a
 * function of progress and start Fly, which places the object frame by frame until the time is up.
 */
#include "game/StarMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UIFieldTraits.h"

ENGINE_COMPONENT(StarMove, "StarMove").field("curve", &StarMove::curve);

using engine::Vector3;

Vector3 StarMove::Cubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float u) {
  const float v = 1 - u;
  return a * (v * v * v) + b * (3 * u * v * v) + c * (3 * u * u * v) + d * (u * u * u);
}

Vector3 StarMove::Quadratic(Vector3 a, Vector3 b, Vector3 c, float u) {
  const float v = 1 - u;
  return a * (v * v) + b * (2 * u * v) + c * (u * u);
}

void StarMove::StarMoveBesse2(engine::Object* tran, Vector3 start, Vector3 end, float time,
                              std::function<void()> action, float, float, float r) {
  engine::Random& random = world().random();
  const Vector3 d = end - start;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The bend is a quarter of the distance but at least r: with r = 1, a distance of 8 gives 2 and
  // a distance of 2 gives 1.
  const float radius = std::max(r, dist / 4);
  const float a = random.Range(0.0f, 6.28f), b = random.Range(0.0f, 6.28f);
  const Vector3 c1 = start * 0.75f + end * 0.25f + Vector3{std::cos(a), std::sin(a), 0} * radius;
  const Vector3 c2 = start * 0.25f + end * 0.75f + Vector3{std::cos(b), std::sin(b), 0} * radius;
  StartTask(Fly(
      tran ? tran : &object(), [=](float u) { return Cubic(start, c1, c2, end, u); }, time,
      std::move(action)));
}

void StarMove::StarMoveBessel(engine::Object* tran, Vector3 start, Vector3 end, float time,
                              std::function<void()> action) {
  engine::Random& random = world().random();
  const Vector3 d = end - start;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float a = random.Range(0.0f, 6.28f);
  const Vector3 c = (start + end) * 0.5f + Vector3{std::cos(a), std::sin(a), 0} * (dist / 2);
  StartTask(Fly(
      tran ? tran : &object(), [=](float u) { return Quadratic(start, c, end, u); }, time,
      std::move(action)));
}

// The arguments are taken by value because the task outlives the call that started it. If the
// target is destroyed in flight, the timing goes on and the ending still runs.
engine::Task StarMove::Fly(engine::Ref<engine::Object> tran, std::function<Vector3(float)> at,
                           float time, std::function<void()> action) {
  float s = 0;
  while (s <= time) {
    // A time of zero goes straight to progress 1, which avoids dividing by zero.
    if (engine::Object* o = tran.Get()) o->SetPosition(at(curve.Evaluate(time > 0 ? s / time : 1)));
    co_await engine::NextFrame();
    s += static_cast<float>(world().time().unscaledDeltaTime);
  }
  if (action)
    action();
  else
    world().Destroy(&object());
}
