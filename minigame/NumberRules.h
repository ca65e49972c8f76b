// The rules of the number-pair puzzle as plain data, shared by the board and the level tool:
// one grid per floor (side 9 for floor 0, one less for each next floor, row-major, -1 for an
// empty slot), the deal of the level's numbers in pairs, the fall of numbers onto empty slots
// two floors lower, the pair test and the cover rule, and the check that a level's data can
// be built at all.
#pragma once

#include <string>
#include <vector>

#include "game/FloorData.h"
#include "game/LevelData.h"

namespace engine {
class Random;
}
namespace UI {
class LevelsService;
}

namespace Game::NumberRules {

constexpr int kMaxSide = 9;
using Grid = std::vector<int>;

// `count` empty grids: sides 9, 8, 7, ...
std::vector<Grid> EmptyGrids(int count);
int SideOf(const Grid& grid);

// The numbers of a level, dealt in block order: each block takes the partner owed by the one
// before, or a new number 1..maxNum whose owed partner is the same number (with chance
// samePercent in 100, over a draw in [1, 101]) or 10 minus it.
class Dealer {
 public:
  Dealer(int maxNum, int samePercent, engine::Random& random)
      : maxNum_(maxNum), samePercent_(samePercent), random_(random) {}
  int Next();
  int owed() const { return nextNum_; }

 private:
  int maxNum_;
  int samePercent_;
  engine::Random& random_;
  int nextNum_ = -1;
};

// Fills `grid` with the block set's numbers; each is appended to `boardNums`.
void FillGrid(Grid& grid, const FloorData& blocks, Dealer& dealer, std::vector<int>& boardNums);
// Lets numbers drop onto the empty aligned slot of the floor two, four... below.
void Fall(std::vector<Grid>& grids, int bottomFloor);
// Two numbers pair when they are equal or add up to 10.
inline bool Match(int a, int b) {
  return a == b || a + b == 10;
}
// Whether slot (row, column) of floor `floor` is covered: by the floor just above at the four
// slots it overlaps, or by a floor an even number of floors higher at its aligned slot.
bool Covered(const std::vector<Grid>& grids, int floor, int row, int column);
bool Holds(const std::vector<Grid>& grids, int floor, int row, int column);

// Why the level cannot be built on `floorCount` floors ("" when it can): a missing block set,
// a floor number outside 1..floorCount, a block outside its floor, two blocks on one slot, a
// cell count that is odd or differs from the blocks, or a largest number outside 1..9 (above 9
// a number's partner would be 0 or less, so it could never be cleared).
std::string CheckLevel(const LevelData& level, const UI::LevelsService& levels, int floorCount);

}  // namespace Game::NumberRules
