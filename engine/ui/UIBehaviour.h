// Base of the UI components: a component that hears when its object's rectangle changes size
// (after the change, once per change, not while layout is still propagating).
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class UIBehaviour : public Component {
 public:
  // What the drawing and hit-test walks need to know of a UI component without casting to
  // every type in turn.
  enum Kind : unsigned {
    kCanvas = 1,
    kGraphic = 2,
    kGroup = 4,
    kRectMask = 8,
    kMask = 16,
    kRaycaster = 32,
    kRect = 64,
    kText = 128,
  };
  virtual unsigned uiKind() const { return 0; }
  // `c` as a UI component, or nullptr; cheaper than a dynamic_cast for the walks over every
  // component of the tree (the answer is kept per type).
  static UIBehaviour* From(Component* c);

  // The object's rectangle changed size (or its anchors or pivot moved it).
  virtual void OnRectTransformDimensionsChange() {}
  // The rect transform of this object, or nullptr.
  RectTransform* rectTransform() const;
};

}  // namespace engine::ui
