/*
 * Refresh, run from Start and from each Update, reads the mask's screen rectangle and converts it
 * to the space of the canvas it belongs to.
 */
#include "devtools/DebugRectMask2D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

void DebugRectMask2D::Refresh() {
  // A mask set in the scene wins; otherwise the search repeats until one is found, which is then
  // kept.
  if (!Mask) Mask = object().GetComponent<engine::ui::RectMask2D>();
  engine::ui::RectMask2D* mask = Mask.Get();
  if (!mask) return;
  const engine::Rect screen = mask->ScreenRect();
  const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(mask->object());
  if (!canvas) {
    // With no canvas to convert into, the value stays in screen pixels.
    MaskRect = screen;
    return;
  }
  // Both corners through the canvas plane into the canvas's own space.
  const engine::Object& space = canvas->object();
  const engine::Vector3 a =
      space.InverseTransformPoint(canvas->ScreenToWorld({screen.x, screen.y}));
  const engine::Vector3 b = space.InverseTransformPoint(
      canvas->ScreenToWorld({screen.x + screen.width, screen.y + screen.height}));
  // The conversion may swap the corners, so the smaller one is the origin: x of 30 and -10 gives
  // -10 and width 40.
  MaskRect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

ENGINE_COMPONENT(DebugRectMask2D, "DebugRectMask2D").field("Mask", &DebugRectMask2D::Mask);
