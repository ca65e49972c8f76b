// Plays a sound through the effect player each time its object is shown (enabled).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace UI {

class PlaySfxOnEnable : public engine::Component {
 public:
  std::string clip;  // a sound path; empty plays nothing

  void OnEnable() override;
};

}  // namespace UI
