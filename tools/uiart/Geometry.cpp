/*
 * Pure functions of a point; the icons compare their results with zero or a stroke's half-width to
 * decide whether that point is painted.
 */
#include "tools/uiart/Geometry.h"

#include <algorithm>
#include <cmath>

namespace uiart {

double RoundRectSigned(Pt p, double left, double top, double w, double h, double radius) {
  const double cx = left + w / 2, cy = top + h / 2;
  // Measured from the inner rectangle's corner: a 10 x 10 box at 0,0 with radius 2 gives qx 2 and
  // qy -3 at (10, 5), so the result is 0, the edge.
  const double qx = std::abs(p.x - cx) - (w / 2 - radius);
  const double qy = std::abs(p.y - cy) - (h / 2 - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double CircleSigned(Pt p, Pt c, double radius) {
  return std::hypot(p.x - c.x, p.y - c.y) - radius;
}

double SegmentDist(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t =
      len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double ArcDist(Pt p, Pt c, double radius, double from, double to) {
  // atan2 gives -pi..pi and the loop only raises it, so `from` must not lie below -pi.
  double a = std::atan2(p.y - c.y, p.x - c.x);
  while (a < from) a += 2 * kPi;
  if (a <= to) return std::abs(std::hypot(p.x - c.x, p.y - c.y) - radius);
  const Pt e0{c.x + radius * std::cos(from), c.y + radius * std::sin(from)};
  const Pt e1{c.x + radius * std::cos(to), c.y + radius * std::sin(to)};
  return std::min(std::hypot(p.x - e0.x, p.y - e0.y), std::hypot(p.x - e1.x, p.y - e1.y));
}

bool InsidePolygon(Pt p, const std::vector<Pt>& v) {
  bool inside = false;
  // Each edge crossed by a ray towards +x flips the answer, so concave outlines work. The y test
  // skips level edges, which would divide by zero.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  return inside;
}

}  // namespace uiart
