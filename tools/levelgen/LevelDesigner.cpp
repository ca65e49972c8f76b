// Level design: search the bottom floor's size so the whole stack lands nearest the aimed-at
// count, trim the top floor to a multiple of 3, and retry with other shapes when a rule fails.
#include "tools/levelgen/LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "tools/levelgen/FloorShaper.h"
#include "tools/levelgen/GreedyPlayer.h"
#include "tools/levelgen/LevelPlan.h"

namespace levelgen {
namespace {

constexpr int kAttempts = 80;
constexpr int kGreedyGames = 2000;

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  Rng r(a * 0x9E3779B97F4A7C15ull + b);
  return r.Next();
}

Layout BuildStack(int floors, int bottomCells, double density, const Shape* shapes,
                  const std::uint64_t* noise) {
  Layout layout;
  for (int number = 1; number <= floors; ++number) {
    const FloorGrid* below = layout.floors.empty() ? nullptr : &layout.floors.back();
    int target = bottomCells;
    if (below)
      target = std::max(1, static_cast<int>(std::lround(density * FloorCapacity(number, below))));
    layout.floors.push_back(
        ShapeFloor(number, target, below, shapes[number - 1], noise[number - 1]));
  }
  return layout;
}

// Brings the total to a multiple of 3 by changing the top floor only (nothing rests on it):
// a lone centre-column cell counts 1, a mirror pair 2, so the floor stays symmetric. Removing
// comes first; cells are added only where the floor below supports them.
bool TrimToTriples(Layout& layout) {
  FloorGrid& top = layout.floors.back();
  const FloorGrid* below =
      layout.floors.size() > 1 ? &layout.floors[layout.floors.size() - 2] : nullptr;
  const int side = top.Side();
  const int cx = side / 2;
  auto supported = [&](int x, int y) {
    if (!below) return true;
    return below->Has(x, y) + below->Has(x + 1, y) + below->Has(x, y + 1) +
               below->Has(x + 1, y + 1) >=
           2;
  };
  // Changes one unit: a centre cell (pair == false) or a mirror pair; true when done.
  auto change = [&](bool pair, bool add) {
    if (!pair && side % 2 == 0) return false;
    const int xEnd = pair ? side / 2 : cx + 1;
    for (int x = pair ? 0 : cx; x < xEnd; ++x)
      for (int y = side - 1; y >= 0; --y) {
        const int mx = side - 1 - x;
        if (add ? top.Has(x, y) || !supported(x, y) || !supported(mx, y) : !top.Has(x, y)) continue;
        top.Set(x, y, add);
        top.Set(mx, y, add);
        return true;
      }
    return false;
  };
  for (int step = 0; step < 4 && layout.Total() % 3 != 0; ++step) {
    const bool one = layout.Total() % 3 == 1;  // needs -1 or +2; otherwise -2 or +1
    const bool done = one ? change(false, false) || change(true, true)
                          : change(true, false) || change(false, true);
    if (!done && !change(true, false)) return false;
  }
  return layout.Total() % 3 == 0 && top.Count() > 0;
}

}  // namespace

// The first level is the tutorial's: a 3 x 3 block in the middle of floor 1. Level 1 is dealt
// in building order (x, then y), so each column is one kind and the lesson's three taps are
// three free tiles of the first kind, cells (4, 4), (4, 5) and (4, 6).
DesignedLevel TutorialLevel(const LevelPlan& plan) {
  Layout layout;
  layout.floors.emplace_back(1);
  for (int x = 3; x <= 5; ++x)
    for (int y = 3; y <= 5; ++y) layout.floors.back().Set(x, y, true);
  return DesignedLevel{1, plan.kinds, std::move(layout)};
}

std::optional<DesignedLevel> DesignLevel(int number, std::uint64_t seed, std::string& why) {
  const LevelPlan plan = PlanFor(number);
  why.clear();
  if (number == 1) return TutorialLevel(plan);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Rng rng(
        Mix(Mix(seed, static_cast<std::uint64_t>(number)), static_cast<std::uint64_t>(attempt)));
    Shape shapes[6];
    std::uint64_t noise[6];
    for (int i = 0; i < 6; ++i) {
      shapes[i] = static_cast<Shape>(rng.Below(static_cast<int>(Shape::Count)));
      noise[i] = rng.Next();
    }
    // Thin the upper floors a little on each tenth failed attempt.
    const double density = std::max(0.1, plan.upperDensity - 0.05 * (attempt / 10));

    Layout best;
    int bestDiff = -1;
    for (int bottom = 3; bottom <= 81; ++bottom) {
      Layout layout = BuildStack(plan.floors, bottom, density, shapes, noise);
      const int diff = std::abs(layout.Total() - plan.tiles);
      if (bestDiff < 0 || diff < bestDiff) bestDiff = diff, best = std::move(layout);
    }
    if (!TrimToTriples(best)) {
      why = "top floor too small to make the count a multiple of 3";
      continue;
    }
    bool empty = false;
    for (const FloorGrid& f : best.floors) empty = empty || f.Count() == 0;
    if (empty) {
      why = "an empty floor";
      continue;
    }
    // Every kind gets at least two triples past the first levels, so no kind is a token.
    const int minTriplesPerKind = number <= 3 ? 1 : 2;
    if (best.Total() / 3 < minTriplesPerKind * plan.kinds) {
      why = "too few tiles for the kinds";
      continue;
    }
    // Three kinds cannot jam the bar; with more, the early levels must survive every deal tried.
    if (number <= kGreedyLevels && plan.kinds > 3) {
      Rng games(Mix(seed ^ 0xC0FFEEull, static_cast<std::uint64_t>(number * 1000 + attempt)));
      const double rate = GreedyPlayer(best).WinRate(plan.kinds, number, kGreedyGames, games);
      if (rate < 1.0) {
        why = "the greedy player lost a deal";
        continue;
      }
    }
    return DesignedLevel{number, plan.kinds, std::move(best)};
  }
  return std::nullopt;
}

}  // namespace levelgen
