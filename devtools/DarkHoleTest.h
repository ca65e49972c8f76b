// Moves the hole of the last dark-hole mask made to follow the mouse: a square of side
// `radius` screen pixels centred on the pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Game {

class DarkHoleTest : public engine::Component {
 public:
  float radius = 50;

  void Update() override;
  // The square of side `side` centred on `center` (screen pixels).
  static engine::Rect SquareAround(float cx, float cy, float side) {
    return {cx - side / 2, cy - side / 2, side, side};
  }
};

}  // namespace Game
