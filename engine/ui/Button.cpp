// Button clicks.
#include "engine/ui/Button.h"

namespace engine::ui {

// Raises onClick for left clicks and submits alike; both go through Press, which ignores an
// inactive or non-interactable button.
void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
}

}  // namespace engine::ui
