// Selectable state.
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

// Combines the widget's own flag with its canvas groups, and passes selection to the current event
// system if there is one.
bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::GroupsAllowInteraction(object());
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&object());
}

}  // namespace engine::ui
