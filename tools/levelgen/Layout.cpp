// Floor grids and the cover rule of the level table.
#include "tools/levelgen/Layout.h"

namespace levelgen {

// Side() reads number, so number must stay declared before cells, as members are initialised in
// declaration order. Floor 1 gets 81 cells, floor 6 gets 16.
FloorGrid::FloorGrid(int floorNumber)
    : number(floorNumber), cells(static_cast<std::size_t>(Side() * Side()), 0) {}

bool FloorGrid::Has(int x, int y) const {
  const int side = Side();
  // IsCovered passes shifted coordinates that can be negative, and too large a y would land in the
  // next column: on floor 1, (0, 9) has the index of (1, 0).
  if (x < 0 || y < 0 || x >= side || y >= side) return false;
  return cells[static_cast<std::size_t>(x * side + y)] != 0;
}

void FloorGrid::Set(int x, int y, bool on) {
  const int side = Side();
  if (x < 0 || y < 0 || x >= side || y >= side) return;
  cells[static_cast<std::size_t>(x * side + y)] = on ? 1 : 0;
}

int FloorGrid::Count() const {
  int n = 0;
  for (char c : cells) n += c != 0;
  return n;
}

int Layout::Total() const {
  int n = 0;
  for (const FloorGrid& f : floors) n += f.Count();
  return n;
}

bool Layout::IsCovered(int x, int y, int floor) const {
  for (const FloorGrid& f : floors) {
    if (f.number <= floor) continue;
    const int d = f.number - floor;
    const int a = d / 2;
    // For (4, 4) on floor 1, floor 2 (d 1, a 0) is checked at (4, 3), (4, 4), (3, 3) and (3, 4),
    // floor 3 (d 2, a 1) at (3, 3) alone.
    if (d % 2 == 1) {
      if (f.Has(x - a, y - a - 1) || f.Has(x - a, y - a) || f.Has(x - a - 1, y - a - 1) ||
          f.Has(x - a - 1, y - a))
        return true;
    } else if (f.Has(x - a, y - a)) {
      return true;
    }
  }
  return false;
}

int Layout::CoveredCount() const {
  int n = 0;
  for (const FloorGrid& f : floors)
    for (int x = 0; x < f.Side(); ++x)
      for (int y = 0; y < f.Side(); ++y)
        if (f.Has(x, y) && IsCovered(x, y, f.number)) ++n;
  return n;
}

}  // namespace levelgen
