// Drives the quad mask on its object: with `followMouse` a square hole of side `radius`
// screen pixels around the pointer, otherwise a hole of `worldSize` pixels around the screen
// point of `worldPos`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Game {

class QuadMaskTest : public engine::Component {
 public:
  bool followMouse = true;
  float radius = 50;
  engine::Vector3 worldPos{0, 0, 0};
  engine::Vector2 worldSize{100, 100};

  void Update() override;
};

}  // namespace Game
