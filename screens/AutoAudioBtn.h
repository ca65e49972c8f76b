// Plays a click sound through the effect player when its object is clicked.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace UI {

class AutoAudioBtn : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  std::string audioClipPath = "Audio/click";

  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace UI
