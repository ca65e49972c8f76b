// The tutorial's pointing finger: moves to a point in 0.25 s, then pulses its scale between 1
// and 0.8 (0.25 s each way) until it moves again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class Finger : public engine::Component {
 public:
  static constexpr float kMoveTime = 0.25f;

  void SetFingerWorldPos(engine::Vector3 worldPos);
  void SetFingerPos(engine::Vector3 tarPos);

 private:
  void Pulse();
};
