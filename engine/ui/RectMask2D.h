// Clips the drawing (and the pointer hits) of everything below its object to its rectangle.
// Mask does the same; its own graphic is drawn only with showMaskGraphic. Both clip to the
// screen-aligned bounds of the rectangle (rotated masks clip to their bounding box).
#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  unsigned uiKind() const override { return kRectMask; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
  // The clip rectangle in screen pixels (origin bottom-left).
  Rect ScreenRect() const;
};

class Mask : public RectMask2D {
 public:
  unsigned uiKind() const override { return kRectMask | kMask; }
  bool showMaskGraphic = true;
};

}  // namespace engine::ui
