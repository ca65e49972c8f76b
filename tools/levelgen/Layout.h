// The floors of one level as the game stores them (grids of occupied cells, floor 1 at the
// bottom, side 10 - floor number) and the game's cover rule over them. Knows nothing about
// kinds or dealing; see GreedyPlayer for that.
#pragma once

#include <cstddef>
#include <vector>

namespace levelgen {

struct FloorGrid {
  int number = 1;           // 1 (bottom) to 6 (top)
  std::vector<char> cells;  // side * side flags, index x * side + y, 0-based

  explicit FloorGrid(int floorNumber);
  int Side() const { return 10 - number; }
  bool Has(int x, int y) const;     // false outside the grid
  void Set(int x, int y, bool on);  // ignored outside the grid
  int Count() const;
};

struct Layout {
  std::vector<FloorGrid> floors;  // bottom to top, in table order

  int Total() const;
  // True when a tile of a higher floor overlaps (x, y) of floor `floor` (the game's rule:
  // odd distance d checks the four cells shifted by d / 2, even distance the one cell).
  bool IsCovered(int x, int y, int floor) const;
  int CoveredCount() const;
};

}  // namespace levelgen
