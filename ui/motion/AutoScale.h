// A scale pulse: the phase runs `speed` cycles a second and the target's local scale follows
// lerp(from, to, curve(phase)).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/AnimationCurve.h"

class AutoScale : public engine::Component {
 public:
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1, 1, 1};
  engine::Ref<engine::Object> target;
  engine::ui::AnimationCurve curve;
  float speed = 0;
  float t = 0;

  void Awake() override { t = 0; }
  void Update() override;
};
