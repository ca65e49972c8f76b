// The frame around the board: opens with its curtain effect each time it becomes visible.
#pragma once

#include "engine/core/Component.h"

class Frame : public engine::Component {
 public:
  void OnEnable() override;
};
