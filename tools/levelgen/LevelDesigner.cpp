// Level design: search the bottom floor's size so the whole stack lands nearest the aimed-at
// count, trim the top floor to a multiple of 3, retry with other shapes when a rule fails, and
// of the candidates that pass keep the one whose greedy win rate is nearest the plan's.
#include "tools/levelgen/LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tools/levelgen/FloorShaper.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/LevelStats.h"

namespace levelgen {
namespace {

constexpr int kAttempts = 80;
// Candidates weighed against the aimed-at win rate, and the deals each is played with.
constexpr int kCandidates = 16;
constexpr int kSelectGames = 300;
// The nearest few by that quick measure are measured again with the table's full count.
constexpr std::size_t kShortlist = 5;
// The most the aimed-at rate moves from one level to the next.
constexpr double kStepLimit = 0.05;
// Tiles a candidate may have beyond the plan's count (the clock leaves little room).
constexpr int kTileSlack = 3;
// Density offsets tried in turn, so the candidates span thinner and denser stacks.
constexpr double kDensityOffsets[] = {0.0, -0.1,  0.1,  -0.2,  0.2, -0.3,
                                      0.3, -0.05, 0.05, -0.15, 0.15};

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
  return DesignedLevel{1, plan.kinds, std::move(layout), {}};
}

std::optional<DesignedLevel> DesignLevel(int number, std::uint64_t seed, double previousRate,
                                         std::string& why) {
  const LevelPlan plan = PlanFor(number);
  const std::uint64_t measureSeed = Mix(seed ^ 0x5EEDull, static_cast<std::uint64_t>(number));
  why.clear();
  if (number == 1) {
    DesignedLevel level = TutorialLevel(plan);
    level.stats = MeasureLevel(level.layout, level.kinds, number, kMeasureGames, measureSeed);
    return level;
  }
  // The rate aimed at: the plan's, but never further than kStepLimit from the level before,
  // so the rate falls without jumps where the plan adds a kind or a floor.
  const double aim = std::clamp(plan.winRate, previousRate - kStepLimit, previousRate + kStepLimit);
  // Half as much again for the distance from the level before keeps neighbours close.
  auto miss = [aim, previousRate](double rate) {
    return std::fabs(rate - aim) + 0.5 * std::fabs(rate - previousRate);
  };
  struct Candidate {
    double miss;
    DesignedLevel level;
  };
  std::vector<Candidate> shortlist;  // the nearest few, by the quick measure
  int candidates = 0;
  // Past kCandidates the search goes on only while no candidate is near the aimed-at rate.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (candidates >= kCandidates && shortlist.front().miss < kStepLimit) break;
    Rng rng(
        Mix(Mix(seed, static_cast<std::uint64_t>(number)), static_cast<std::uint64_t>(attempt)));
    Shape shapes[6];
    std::uint64_t noise[6];
    for (int i = 0; i < 6; ++i) {
      shapes[i] = static_cast<Shape>(rng.Below(static_cast<int>(Shape::Count)));
      noise[i] = rng.Next();
    }
    constexpr int kOffsets = sizeof(kDensityOffsets) / sizeof(kDensityOffsets[0]);
    const double density =
        std::clamp(plan.upperDensity + kDensityOffsets[attempt % kOffsets], 0.1, 1.0);
    // Every other candidate deals one kind fewer (never fewer than four once the plan has
    // more than three), so a level where the plan adds a kind need not jump in difficulty.
    const int kinds = plan.kinds > 4 && attempt % 2 == 1 ? plan.kinds - 1 : plan.kinds;

    Layout layout;
    int bestDiff = -1;
    for (int bottom = 3; bottom <= 81; ++bottom) {
      Layout stack = BuildStack(plan.floors, bottom, density, shapes, noise);
      const int diff = std::abs(stack.Total() - plan.tiles);
      if (bestDiff < 0 || diff < bestDiff) bestDiff = diff, layout = std::move(stack);
    }
    if (!TrimToTriples(layout)) {
      why = "top floor too small to make the count a multiple of 3";
      continue;
    }
    if (std::abs(layout.Total() - plan.tiles) > kTileSlack) {
      why = "no stack near the aimed-at tile count";
      continue;
    }
    bool empty = false;
    for (const FloorGrid& f : layout.floors) empty = empty || f.Count() == 0;
    if (empty) {
      why = "an empty floor";
      continue;
    }
    // Past the first levels every kind gets at least two triples, so no kind is a token.
    const int minTriplesPerKind = number <= 12 ? 1 : 2;
    if (layout.Total() / 3 < minTriplesPerKind * kinds) {
      why = "too few tiles for the kinds";
      continue;
    }
    DesignedLevel level{number, kinds, std::move(layout), {}};
    // Three kinds cannot jam the bar: any such stack meets its plan.
    if (kinds <= 3) {
      level.stats = MeasureLevel(level.layout, kinds, number, kMeasureGames, measureSeed);
      return level;
    }
    ++candidates;
    const double quick =
        MeasureLevel(level.layout, kinds, number, kSelectGames,
                     Mix(seed ^ 0xC0FFEEull, static_cast<std::uint64_t>(number * 1000 + attempt)))
            .winRate;
    shortlist.push_back({miss(quick), std::move(level)});
    std::stable_sort(shortlist.begin(), shortlist.end(),
                     [](const Candidate& a, const Candidate& b) { return a.miss < b.miss; });
    if (shortlist.size() > kShortlist) shortlist.pop_back();
  }
  // The shortlist is measured as the table's checks will measure it; the nearest is kept.
  std::optional<DesignedLevel> best;
  double bestMiss = 0;
  for (Candidate& c : shortlist) {
    c.level.stats = MeasureLevel(c.level.layout, c.level.kinds, number, kMeasureGames, measureSeed);
    const double m = miss(c.level.stats.winRate);
    if (!best || m < bestMiss) bestMiss = m, best = std::move(c.level);
  }
  return best;
}

}  // namespace levelgen
