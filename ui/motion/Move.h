// Moves its object in its own space by `speed` units a second (game time).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class Move : public engine::Component {
 public:
  engine::Vector3 speed{0, 0, 10};

  void Update() override;
};
