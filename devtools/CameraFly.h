// Flies its object through a developer scene: the "Horizontal" and "Vertical" axes move it
// along its own right and forward axes at `speed` units a second, `boostSpeed` while left
// shift is held.
#pragma once

#include "engine/core/Component.h"

class CameraFly : public engine::Component {
 public:
  float speed = 10;
  float boostSpeed = 20;

  void Update() override;
};
