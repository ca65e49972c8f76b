// Global wind for vegetation shaders: the shader values "_Wind" and "_GrassWind" swing with
// the real time since start-up at their own frequencies.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Game {

class AtsMobileVegatation : public engine::Component {
 public:
  engine::Color Wind{0.85f, 0.075f, 0.4f, 0.5f};  // x, y, z, w as r, g, b, a
  float WindFrequency = 0.75f;
  float GrassWindFrequency = 1.5f;

  void Start() override;
  void Update() override;
};

}  // namespace Game
