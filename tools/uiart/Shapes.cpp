// Geometry of the drawn pieces. The star's edge is measured as the distance to its outline,
// so it stays the same width at the points and in the notches.
#include "tools/uiart/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/uiart/Paint.h"

namespace uiart {

using artkit::Image;
using artkit::Rgba;

namespace {

struct Point {
  double x, y;
};

double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t =
      std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

template <std::size_t N>
bool InPolygon(Point p, const std::array<Point, N>& v) {
  bool inside = false;
  for (std::size_t i = 0, j = N - 1; i < N; j = i++)
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  return inside;
}

}  // namespace

Image DrawStar(int size, double edge, const StarColours& colours) {
  constexpr double kPi = 3.14159265358979323846;
  // Chubbier than a regular pentagram (inner radius 0.5 rather than 0.38): reads better small.
  const double outer = size * 0.5 - 0.5, inner = outer * 0.5;
  // Shift down a little so the star's bounding box, not its centre, sits in the middle.
  const Point centre{size * 0.5, size * 0.5 + outer * (1 - std::cos(kPi / 5)) * 0.5};
  std::array<Point, 10> v{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double angle = -kPi / 2 + static_cast<double>(i) * kPi / 5;
    const double r = i % 2 ? inner : outer;
    v[i] = {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
  }
  Image star(size, size);
  Paint(star, [&](double x, double y) -> std::optional<Rgba> {
    const Point p{x, y};
    if (!InPolygon(p, v)) return std::nullopt;
    double d = 1e9;
    for (std::size_t i = 0; i < v.size(); ++i)
      d = std::min(d, SegmentDistance(p, v[i], v[(i + 1) % v.size()]));
    if (d < edge) return colours.edge;
    return y < centre.y - inner * 0.15 ? colours.shine : colours.face;
  });
  return star;
}

bool InRoundRect(double x, double y, double left, double top, double w, double h, double radius) {
  if (x < left || y < top || x > left + w || y > top + h) return false;
  const double cx = std::clamp(x, left + radius, left + w - radius);
  const double cy = std::clamp(y, top + radius, top + h - radius);
  return std::hypot(x - cx, y - cy) <= radius;
}

Image DrawTray(int width, int height, int radius, int bottomEdge, Rgba face, Rgba edge) {
  Image tray(width, height);
  Paint(tray, [&](double x, double y) -> std::optional<Rgba> {
    if (!InRoundRect(x, y, 0, 0, width, height, radius)) return std::nullopt;
    return InRoundRect(x, y, 0, 0, width, height - bottomEdge, radius) ? face : edge;
  });
  return tray;
}

Image DrawCell(int width, int height, int inset, int radius, Rgba face, Rgba shade) {
  Image cell(width, height);
  const double w = width - 2.0 * inset, h = height - 2.0 * inset;
  Paint(cell, [&](double x, double y) -> std::optional<Rgba> {
    if (!InRoundRect(x, y, inset, inset, w, h, radius)) return std::nullopt;
    // The inner shadow: what the cell would not cover were it moved 6 px down.
    return InRoundRect(x, y, inset, inset + 6, w, h, radius) ? face : shade;
  });
  return cell;
}

}  // namespace uiart
