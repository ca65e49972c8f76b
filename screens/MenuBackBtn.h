// The back button: a click closes the topmost group of the menu root; on Android the back
// (escape) key does the same when `respondToEscapeKey` is set.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace UI {

class MenuBackBtn : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  bool respondToEscapeKey = true;

  void Update() override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace UI
