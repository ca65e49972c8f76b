// The difficulty curve. Few kinds and thin upper floors early (three kinds can never jam the
// seven-slot bar: each kind holds at most two slots, so the seventh tile always makes a
// triple), then more of everything.
#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

struct Point {
  int level;
  double tiles;
};

// Tile count by level, linear between the points.
constexpr Point kTileCurve[] = {{1, 9},    {2, 12},    {3, 18},    {5, 27},
                                {10, 45},  {20, 84},   {35, 117},  {55, 150},
                                {80, 180}, {100, 210}, {120, 240}, {200, 252}};

double TilesAt(int level) {
  const Point* prev = &kTileCurve[0];
  for (const Point& p : kTileCurve) {
    if (level <= p.level) {
      if (p.level == prev->level) return p.tiles;
      const double t = static_cast<double>(level - prev->level) / (p.level - prev->level);
      return prev->tiles + t * (p.tiles - prev->tiles);
    }
    prev = &p;
  }
  return prev->tiles;
}

}  // namespace

LevelPlan PlanFor(int level) {
  LevelPlan plan{};
  plan.floors = level == 1    ? 1
                : level <= 6  ? 2
                : level <= 20 ? 3
                : level <= 35 ? 4
                : level <= 55 ? 5
                              : 6;
  // Three kinds can never jam the bar, so the first levels are won by any sequence of taps.
  plan.kinds = level <= kGreedyLevels ? 3 : std::min(16, 4 + (level - kGreedyLevels - 1) / 8);
  plan.tiles = 3 * static_cast<int>(std::lround(TilesAt(level) / 3.0));
  plan.upperDensity = 0.2 + 0.7 * std::min(1.0, (level - 1) / 99.0);
  return plan;
}

}  // namespace levelgen
