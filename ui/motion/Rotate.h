// Turns its object in its own space by `eulerAngle` degrees a second, on game time (or on
// real time, so it keeps turning while the game is paused).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class Rotate : public engine::Component {
 public:
  engine::Vector3 eulerAngle{0, 0, 0};
  bool timeScale = true;

  void Update() override;
};
