// The star effect's flight along a random curved path (cubic or quadratic Bezier), eased by
// `curve` and timed in unscaled time; at the end the callback runs (by default the effect's
// object is removed).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/AnimationCurve.h"

class StarMove : public engine::Component {
 public:
  engine::ui::AnimationCurve curve = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);

  // `rad1` and `rad2` are accepted and not used; `r` is the smallest bend.
  void StarMoveBesse2(engine::Object* tran, engine::Vector3 start, engine::Vector3 end, float time,
                      std::function<void()> action, float rad1, float rad2, float r);
  void StarMoveBessel(engine::Object* tran, engine::Vector3 start, engine::Vector3 end, float time,
                      std::function<void()> action);

  // The cubic and quadratic Bezier points (exposed for tests).
  static engine::Vector3 Cubic(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                               engine::Vector3 d, float u);
  static engine::Vector3 Quadratic(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                   float u);

 private:
  engine::Task Fly(engine::Ref<engine::Object> tran, std::function<engine::Vector3(float)> at,
                   float time, std::function<void()> action);
};
