// The base of the interactive widgets: an interactable flag (also switched off by canvas
// groups above), a target graphic, and selection. Tinting on press is left out: pages show
// states with their own pictures.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Selectable : public UIBehaviour, public ISelectHandler, public IDeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  Ref<Graphic> targetGraphic;

  void Select();
  bool selected() const { return selected_; }
  void OnSelect(BaseEventData&) override { selected_ = true; }
  void OnDeselect(BaseEventData&) override { selected_ = false; }

 private:
  friend struct ComponentTypes;
  bool interactable_ = true;
  bool selected_ = false;
};

}  // namespace engine::ui
