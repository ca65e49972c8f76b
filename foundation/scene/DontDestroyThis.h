// DontDestroyThis: keeps its object (its root) across scene loads from the moment it is made.
#pragma once

#include "engine/core/Component.h"

namespace Game {

class DontDestroyThis : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Game
