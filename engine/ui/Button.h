// A button: a click (pointer click or submit key) on an active, interactable button raises
// onClick (template bindings first, then listeners).
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  // Clicks the button as a player would (nothing when it can't be clicked).
  void Press();
};

}  // namespace engine::ui
