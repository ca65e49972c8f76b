// Hole arithmetic of the screen masks.
#include "ui/mask/HoleGeometry.h"

#include <algorithm>
#include <cmath>

namespace mask {

// Moves the origin from the screen's corner to the view's centre. In a view 16 units wide at 100
// pixels a unit, a left edge at a quarter of the view becomes 16 * (0.25 - 0.5) = -4, and 200
// pixels of width become 2.
engine::Rect HoleOf(const engine::Camera& cam, const engine::Rect& screenRect, float depth,
                    engine::Vector2 cornerScreen, float screenRate) {
  const engine::Vector3 v = cam.ScreenToViewportPoint({screenRect.x, screenRect.y, depth});
  const float rate = screenRate > 0 ? screenRate : 1;
  return {cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * cornerScreen.y, screenRect.width / rate,
          screenRect.height / rate};
}

engine::Rect Clamp(const engine::Rect& hole, const std::array<engine::Vector3, 4>& outer) {
  float x0 = outer[0].x, x1 = outer[0].x, y0 = outer[0].y, y1 = outer[0].y;
  // Takes the extremes, so the corners may come in any order.
  for (const auto& c : outer) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  auto clamp = [](float v, float lo, float hi) {
    // NaN would pass through std::clamp unchanged, so a non-finite value goes to the low edge.
    return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
  };
  // A negative size (given as such) spans the other way: take the corners as they lie.
  const float ax = clamp(std::min(hole.x, hole.x + hole.width), x0, x1);
  // Each side is clamped by itself: in a box from -8 to 8, a hole from 6 to 11 ends at 8 with
  // width 2.
  const float bx = clamp(std::max(hole.x, hole.x + hole.width), x0, x1);
  const float ay = clamp(std::min(hole.y, hole.y + hole.height), y0, y1);
  const float by = clamp(std::max(hole.y, hole.y + hole.height), y0, y1);
  return {ax, ay, bx - ax, by - ay};
}

std::array<engine::Vector3, 4> Corners(const engine::Rect& h) {
  return {engine::Vector3{h.x, h.y, 0}, engine::Vector3{h.x, h.y + h.height, 0},
          engine::Vector3{h.x + h.width, h.y + h.height, 0},
          engine::Vector3{h.x + h.width, h.y, 0}};
}

}  // namespace mask
