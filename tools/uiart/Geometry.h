// Distances and tests for the drawn icons and widgets: signed distances (negative inside) to
// rounded rectangles and circles, distances to segments and arcs for strokes, and polygons.
// Coordinates are picture pixels with y down; angles are radians measured the same way.
#pragma once

#include <vector>

namespace uiart {

struct Pt {
  double x, y;
};

double RoundRectSigned(Pt p, double left, double top, double w, double h, double radius);
double CircleSigned(Pt p, Pt centre, double radius);
double SegmentDist(Pt p, Pt a, Pt b);
// Distance to the arc of the circle (centre, radius) running from angle `from` to `to`
// (to > from) in the direction of growing angle.
double ArcDist(Pt p, Pt centre, double radius, double from, double to);
bool InsidePolygon(Pt p, const std::vector<Pt>& v);

constexpr double kPi = 3.14159265358979323846;

}  // namespace uiart
