// Shape tests on draw commands.
#include "engine/render/DrawCommand.h"

namespace engine::render {

// Compares corners exactly, without tolerance, so a slightly rotated quad yields nullopt, while
// one of zero width or height still counts as a rectangle.
std::optional<Rect> QuadCommand::AsRect() const {
  const Point& tl = corners[0];
  const Point& tr = corners[1];
  const Point& br = corners[2];
  const Point& bl = corners[3];
  if (tl.y != tr.y || bl.y != br.y || tl.x != bl.x || tr.x != br.x) return std::nullopt;
  if (tr.x < tl.x || bl.y < tl.y) return std::nullopt;
  return Rect{tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
}

}  // namespace engine::render
