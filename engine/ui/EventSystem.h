// The UI event system of a scene: the selected object (what keys submit to) and a first
// selection. Pointer routing itself is done by the UI system each frame (see UISystem.h);
// this component is what game code asks: EventSystem::current(), the selected object,
// whether the pointer is over the UI.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class EventSystem : public UIBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The first enabled event system of the current world, or nullptr.
  static EventSystem* current();

  Ref<Object> firstSelectedGameObject;
  float pixelDragThreshold = 10;
  bool sendNavigationEvents = true;

  Object* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
  void SetSelectedGameObject(Object* selected);
  bool alreadySelecting() const { return selecting_; }

  // Whether the pointer is over a UI element that takes hits.
  bool IsPointerOverGameObject() const;

 private:
  Ref<Object> selected_;
  bool selecting_ = false;
};

}  // namespace engine::ui
