// Base of the UI components: a component that hears when its object's rectangle changes size
// (after the change, once per change, not while layout is still propagating).
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class UIBehaviour : public Component {
 public:
  // The object's rectangle changed size (or its anchors or pivot moved it).
  virtual void OnRectTransformDimensionsChange() {}
  // The rect transform of this object, or nullptr.
  RectTransform* rectTransform() const;
};

}  // namespace engine::ui
