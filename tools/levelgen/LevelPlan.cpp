// The difficulty curve. The clock sets the tile counts: a steady player (a tap every 2 s)
// loses 2 s a tile and wins back about 4 s a triple, so a level of S tiles ends near
// 97.7 - 2S/3 seconds; three stars (90 s) need about 9 tiles and one star (30 s) at most
// about 95. The difficulty past that comes from more kinds and deeper, denser stacks.
// Three kinds can never jam the seven-slot bar (each kind holds at most two slots, so the
// seventh tile always makes a triple): the first levels use them, and level 5 brings the
// fourth kind, the first level that can be lost.
#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace levelgen {
namespace {

struct Point {
  int level;
  double value;
};

template <std::size_t N>
double Along(const Point (&curve)[N], int level) {
  const Point* prev = &curve[0];
  for (const Point& p : curve) {
    if (level <= p.level) {
      if (p.level == prev->level) return p.value;
      const double t = static_cast<double>(level - prev->level) / (p.level - prev->level);
      return prev->value + t * (p.value - prev->value);
    }
    prev = &p;
  }
  return prev->value;
}

// Tile count by level, linear between the points.
constexpr Point kTileCurve[] = {{1, 9},   {3, 9},    {4, 12},   {5, 15},  {6, 18},
                                {10, 27}, {20, 42},  {30, 51},  {45, 60}, {60, 69},
                                {80, 78}, {100, 84}, {120, 90}, {200, 90}};
// Kinds by level (rounded down).
constexpr Point kKindCurve[] = {{4, 3},  {5, 4},   {15, 5},   {30, 6},  {50, 7},
                                {75, 8}, {100, 9}, {120, 10}, {200, 14}};
// Greedy win rate by level.
constexpr Point kWinCurve[] = {{4, 1.0},   {5, 0.97},   {10, 0.88},  {20, 0.76}, {40, 0.60},
                               {70, 0.44}, {100, 0.34}, {120, 0.28}, {200, 0.2}};

}  // namespace

LevelPlan PlanFor(int level) {
  LevelPlan plan{};
  plan.floors = level == 1    ? 1
                : level <= 6  ? 2
                : level <= 15 ? 3
                : level <= 30 ? 4
                : level <= 50 ? 5
                              : 6;
  plan.kinds = std::min(kSkinPictures, static_cast<int>(std::floor(Along(kKindCurve, level))));
  plan.tiles = 3 * static_cast<int>(std::lround(Along(kTileCurve, level) / 3.0));
  plan.upperDensity = 0.2 + 0.6 * std::min(1.0, (level - 1) / 99.0);
  plan.winRate = plan.kinds <= 3 ? 1.0 : Along(kWinCurve, level);
  return plan;
}

}  // namespace levelgen
