// Rectangular clipping.
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Without a rect transform or a canvas the result is an empty rectangle at the origin.
Rect RectMask2D::ScreenRect() const {
  auto* rt = GetComponent<RectTransform>();
  Canvas* canvas = Canvas::Of(object());
  if (!rt || !canvas) return {};
  auto corners = rt->GetWorldCorners();
  // Starts inside out, so the first corner replaces all four bounds.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& c : corners) {
    Vector2 s = canvas->WorldToScreen(c);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A disabled mask blocks no hits; an enabled one accepts points on its edges too.
bool RectMask2D::IsRaycastLocationValid(Vector2 p, const Camera*) {
  if (!isActiveAndEnabled()) return true;
  Rect r = ScreenRect();
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine::ui
