// Slides the children of its object in one after another when it starts: each from 1.2 world
// units to its right, 0.2 s long, 0.1 s after the one before, on unscaled time.
#pragma once

#include "engine/core/Component.h"

class TabTween : public engine::Component {
 public:
  void Start() override;
};
