// Comparing two frames' draw lists.
#include "engine/render/FrameDamage.h"

#include <cmath>
#include <limits>

namespace engine::render {
namespace {

// Rounded outward, with a pixel to spare for filtering and rounding at the edges; far-off or
// broken coordinates become the whole plane (clipped to the target later).
PixelRect Outward(float x0, float y0, float x1, float y1) {
  // Limits coordinates to a range that converts to int without overflow. The subtraction at the
  // end also fits, at about 20 million at most.
  constexpr float kFar = 1e7f;
  // This test must come before the casts, because std::clamp passes NaN through and converting it
  // to int is undefined. The rectangle runs from -2^28 to 2^28, so its right and bottom edges
  // still fit an int.
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
    return {-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
  // For x from 10.2 to 20.5, lo gives 9 and hi gives 22, so the width is 13.
  auto lo = [&](float v) { return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar))) - 1; };
  auto hi = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar))) + 1; };
  const int l = lo(x0), t = lo(y0);
  return {l, t, hi(x1) - l, hi(y1) - t};
}

template <typename Points>
PixelRect AroundPoints(const Points& points) {
  // Starts inside out, so that the first point sets both the minimum and the maximum.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Point& p : points) {
    // The renderer skips shapes with a broken corner: they draw nothing.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return PixelRect{};
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Without points the box is still inside out and covers nothing.
  if (x1 < x0) return {};
  return Outward(x0, y0, x1, y1);
}

}  // namespace

PixelRect FrameDamage::Bounds(const DrawCommand& command) const {
  return std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        PixelRect r;
        if constexpr (std::is_same_v<T, QuadCommand>) r = AroundPoints(c.corners);
        if constexpr (std::is_same_v<T, MeshCommand>) r = AroundPoints(c.positions);
        if constexpr (std::is_same_v<T, TextCommand>) {
          // Without a callback the layout box stands in for the glyph bounds.
          r = textBounds_ ? textBounds_(c)
                          : Outward(c.box.x, c.box.y, c.box.Right(), c.box.Bottom());
          // Moving the corner by one pixel and adding two to the size leaves a margin of one pixel
          // on all four sides.
          r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
        }
        // The clip is rounded outward too, so a pixel it covers only in part still counts.
        if (c.clip)
          r = r.Intersect(Outward(c.clip->x, c.clip->y, c.clip->Right(), c.clip->Bottom()));
        return r;
      },
      command);
}

// With lists A B C D and A X C D, head is 1 and tail is 2, so the result joins the bounds of B and
// X.
PixelRect FrameDamage::Changed(const DrawList& previous, const DrawList& next, int width,
                               int height) const {
  const auto& a = previous.Commands();
  const auto& b = next.Commands();
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  // Subtracting head keeps the two runs from overlapping. For A A against A, head is 1 and tail
  // must stay 0, which leaves the second A as the change.
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const PixelRect screen{0, 0, width, height};
  PixelRect changed;
  // The old commands count as well: where one has gone or moved, its former pixels must be drawn
  // over.
  for (size_t i = head; i < a.size() - tail; ++i) changed = changed.Union(Bounds(a[i]));
  for (size_t i = head; i < b.size() - tail; ++i) changed = changed.Union(Bounds(b[i]));
  // Clipping comes before the area test, so that parts outside the target don't count towards the
  // share. On a 100 × 100 target, a changed area of 80 × 80 is 6400, above 6000, and the whole
  // target is returned.
  changed = changed.Intersect(screen);
  if (static_cast<double>(changed.Area()) > kWholeShare * static_cast<double>(screen.Area()))
    return screen;
  return changed;
}

PixelRect FrameDamage::Grow(const DrawList& list, PixelRect region, int width, int height,
                            const CutsExactly& cutsExactly) const {
  const PixelRect screen{0, 0, width, height};
  if (region.Empty()) return region;
  // The bounds are worked out once here, since the loop below may go over them several times.
  std::vector<PixelRect> inexact;
  for (const DrawCommand& c : list.Commands())
    if (!cutsExactly(c)) inexact.push_back(Bounds(c).Intersect(screen));
  // Repeats until a pass adds nothing, because growing can make the region reach a rectangle
  // passed over earlier. If the list holds B then A, and the region touches only A while A touches
  // B, the first pass takes A and the second takes B.
  for (bool grown = true; grown;) {
    grown = false;
    for (const PixelRect& b : inexact) {
      if (b.Intersect(region).Empty()) continue;
      const PixelRect u = region.Union(b);
      // Only a real change asks for another pass. A rectangle already inside the region would
      // otherwise keep the loop running forever.
      if (!(u == region)) region = u, grown = true;
    }
  }
  if (static_cast<double>(region.Area()) > kWholeShare * static_cast<double>(screen.Area()))
    return screen;
  return region;
}

}  // namespace engine::render
