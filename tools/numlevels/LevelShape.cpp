/*
 * Builds a board in two steps: grow a stack that is big enough, then take cells off until the
 * count is exact. Shape asks Pyramid for larger and larger bases, measures each with CellCount and
 * peels the first that suffices. InBase alone decides the outline, and the upper floors follow
 * from it.
 */
#include "tools/numlevels/LevelShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace numlevels {

namespace Rules = Game::NumberRules;

namespace {

// k is the reach from the centre (4, 4). At k = 8 every family fills the 9 x 9 floor, the cross
// last, as its arms widen with k / 2.
bool InBase(int family, int k, int r, int c) {
  const int dr = std::abs(r - 4), dc = std::abs(c - 4);
  switch (family % 4) {
    case 0:
      return dr <= k && dc <= k;
    case 1:
      return dr + dc <= k + 1;
    case 2:
      return std::min(dr, dc) <= std::max(1, k / 2) && std::max(dr, dc) <= k;
    default:
      return dr <= std::max(0, k - 1) && dc <= k;
  }
}

std::vector<Rules::Grid> Pyramid(int family, int k) {
  std::vector<Rules::Grid> grids = Rules::EmptyGrids(kFloors);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (InBase(family, k, r, c)) grids[0][static_cast<size_t>(r * 9 + c)] = 1;
  // Each floor reads the finished one below, so they must be built upwards. A 3 x 3 base gives 9 +
  // 4 + 1 = 14 cells.
  for (int f = 1; f < kFloors; ++f) {
    const int side = 9 - f;
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c)
        if (Rules::Holds(grids, f - 1, r, c) && Rules::Holds(grids, f - 1, r + 1, c) &&
            Rules::Holds(grids, f - 1, r, c + 1) && Rules::Holds(grids, f - 1, r + 1, c + 1))
          grids[static_cast<size_t>(f)][static_cast<size_t>(r * side + c)] = 1;
  }
  return grids;
}

}  // namespace

int CellCount(const std::vector<Rules::Grid>& grids) {
  int n = 0;
  for (const Rules::Grid& g : grids) n += static_cast<int>(std::count(g.begin(), g.end(), 1));
  return n;
}

int FloorsUsed(const std::vector<Rules::Grid>& grids) {
  int used = 0;
  for (size_t f = 0; f < grids.size(); ++f)
    if (std::count(grids[f].begin(), grids[f].end(), 1) > 0) used = static_cast<int>(f) + 1;
  return used;
}

std::vector<Rules::Grid> Shape(int cells, int family) {
  for (int k = 1; k <= 8; ++k) {
    std::vector<Rules::Grid> grids = Pyramid(family, k);
    if (CellCount(grids) < cells) continue;
    // Peel: free cells only, the higher and the farther from the board's centre first (a
    // floor counts as 1.5 cells of distance), so the board keeps a broad stepped middle
    // rather than a narrow tower over many covered cells.
    for (int excess = CellCount(grids) - cells; excess > 0; --excess) {
      int bestFloor = -1, bestIndex = -1;
      double bestDistance = -1;
      for (int f = 0; f < kFloors; ++f) {
        const int side = 9 - f;
        for (int i = 0; i < side * side; ++i) {
          if (grids[static_cast<size_t>(f)][static_cast<size_t>(i)] != 1) continue;
          if (Rules::Covered(grids, f, i / side, i % side)) continue;
          // Adding f / 2 turns a floor's row and column into base coordinates. Cutting those 14
          // cells to 8 takes the top (3.0), the four under it (2.21 each), then a base corner
          // (1.41).
          const double d = std::hypot(i / side + f / 2.0 - 4, i % side + f / 2.0 - 4) + 1.5 * f;
          // The margin treats rounding noise as a tie, which the lowest floor and index win.
          if (d > bestDistance + 1e-9) bestDistance = d, bestFloor = f, bestIndex = i;
        }
      }
      grids[static_cast<size_t>(bestFloor)][static_cast<size_t>(bestIndex)] = -1;
    }
    return grids;
  }
  return {};
}

}  // namespace numlevels
