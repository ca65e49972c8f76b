// Shows the rectangle of a rectangular UI mask for inspection: `Mask` (the one on the same
// object when not set), its rectangle copied into `MaskRect` every frame, in the space of its
// canvas (units of the canvas's own rectangle, origin at its centre).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectMask2D.h"

class DebugRectMask2D : public engine::Component {
 public:
  engine::Ref<engine::ui::RectMask2D> Mask;
  engine::Rect MaskRect{0, 0, 0, 0};

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  void Refresh();
};
