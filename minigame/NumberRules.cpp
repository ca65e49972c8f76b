/*
 * Holds the puzzle's rules as functions over plain grids, with no scene objects involved. A level
 * is first vetted by CheckLevel; then EmptyGrids makes the floors, FillGrid writes a Dealer's
 * numbers into them, and Fall and Covered work on the result as cells are cleared. One Dealer has
 * to serve all block sets of a level, because the partner it owes may belong to the next set.
 * Block data counts floors, rows and columns from 1, the grids from 0.
 */
#include "minigame/NumberRules.h"

#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/Random.h"
#include "game/LevelsService.h"

namespace Game::NumberRules {

std::vector<Grid> EmptyGrids(int count) {
  std::vector<Grid> grids;
  for (int i = 0; i < count; ++i) {
    const int side = kMaxSide - i;
    grids.emplace_back(static_cast<size_t>(side > 0 ? side * side : 0), -1);
  }
  return grids;
}

int SideOf(const Grid& grid) {
  // Rounds rather than truncates, so an inexact root cannot lose a row.
  return static_cast<int>(std::lround(std::sqrt(static_cast<double>(grid.size()))));
}

int Dealer::Next() {
  // A partner still owed goes out first. With samePercent 30, a new 3 and a draw of 45 leave 7
  // owed, while a draw of 20 leaves another 3. The number must stay within 1 to 9, since an owed
  // value below 1 reads as nothing owed.
  if (nextNum_ >= 1) {
    const int n = nextNum_;
    nextNum_ = -1;
    return n;
  }
  const int n = random_.Range(1, maxNum_ + 1);
  const float r = random_.Range(1.0f, 101.0f);
  nextNum_ = r <= static_cast<float>(samePercent_) ? n : 10 - n;
  return n;
}

void FillGrid(Grid& grid, const FloorData& blocks, Dealer& dealer, std::vector<int>& boardNums) {
  const int side = SideOf(grid);
  for (const engine::Vector2& b : blocks.Blocks) {
    const int n = dealer.Next();
    // Block (2,3) on a floor of side 9 becomes index 1 * 9 + 2 = 11.
    const int index = (static_cast<int>(b.x) - 1) * side + (static_cast<int>(b.y) - 1);
    if (index >= 0 && index < static_cast<int>(grid.size())) grid[static_cast<size_t>(index)] = n;
    boardNums.push_back(n);
  }
}

void Fall(std::vector<Grid>& grids, int bottomFloor) {
  const int last = static_cast<int>(grids.size()) - 1;
  // Targets are settled from the lowest up, so a slot emptied by one drop can be refilled from
  // higher floors later in the same pass. For each target the nearest source comes first and wins
  // the slot.
  for (int i = bottomFloor + 2; i <= last; ++i) {
    Grid& target = grids[static_cast<size_t>(i - 2)];
    const int a = SideOf(target);
    for (int s = i; s <= last; s += 2) {
      Grid& source = grids[static_cast<size_t>(s)];
      const int b = SideOf(source);
      // Floors two apart differ by two in side, so the smaller is centred: slot (0,0) of floor 2
      // (side 7) drops to (1,1) of floor 0 (side 9).
      const int off = (a - b) / 2;
      for (int j = 0; j < static_cast<int>(source.size()); ++j) {
        if (source[static_cast<size_t>(j)] < 0) continue;
        const int r = j / b, c = j % b;
        const size_t t = static_cast<size_t>((r + off) * a + (c + off));
        if (target[t] < 0) {
          target[t] = source[static_cast<size_t>(j)];
          source[static_cast<size_t>(j)] = -1;
        }
      }
    }
  }
}

bool Holds(const std::vector<Grid>& grids, int floor, int row, int column) {
  if (floor < 0 || floor >= static_cast<int>(grids.size())) return false;
  const Grid& g = grids[static_cast<size_t>(floor)];
  const int side = SideOf(g);
  if (row < 0 || row >= side || column < 0 || column >= side) return false;
  return g[static_cast<size_t>(row * side + column)] >= 0;
}

bool Covered(const std::vector<Grid>& grids, int floor, int row, int column) {
  const int up = floor + 1;
  // The floor above is shifted by half a cell, so its slots at row - 1 and row overlap this one.
  // Holds answers false outside a grid, which spares the edges a check of their own.
  if (Holds(grids, up, row - 1, column - 1) || Holds(grids, up, row - 1, column) ||
      Holds(grids, up, row, column - 1) || Holds(grids, up, row, column))
    return true;
  for (int f = floor + 2; f < static_cast<int>(grids.size()); f += 2) {
    const int off = (f - floor) / 2;
    if (Holds(grids, f, row - off, column - off)) return true;
  }
  return false;
}

std::string CheckLevel(const LevelData& level, const UI::LevelsService& levels, int floorCount) {
  if (level.MaxNum < 1 || level.MaxNum > 9)
    return "its largest number " + std::to_string(level.MaxNum) +
           " is outside 1 to 9, so some numbers could never be paired";
  std::set<std::tuple<int, int, int>> slots;
  for (int key : level.LevelFloors) {
    const FloorData* blocks = levels.GetFloorBlocks(key);
    if (!blocks) return "its block set " + std::to_string(key) + " does not exist";
    if (blocks->Floor < 1 || blocks->Floor > floorCount)
      return "block set " + std::to_string(key) + " is on floor " + std::to_string(blocks->Floor) +
             ", outside 1 to " + std::to_string(floorCount);
    // Floor numbers start at 1 here: floor 3 is grid 2, with side 7.
    const int side = kMaxSide - (blocks->Floor - 1);
    for (const engine::Vector2& b : blocks->Blocks) {
      const int row = static_cast<int>(b.x), column = static_cast<int>(b.y);
      if (row < 1 || row > side || column < 1 || column > side)
        return "block set " + std::to_string(key) + " has the block (" + std::to_string(row) + "," +
               std::to_string(column) + ") outside its floor of side " + std::to_string(side);
      // The floor is part of the key, so several block sets may share a floor as long as no slot
      // repeats.
      if (!slots.insert({blocks->Floor, row, column}).second)
        return "two blocks lie on slot (" + std::to_string(row) + "," + std::to_string(column) +
               ") of floor " + std::to_string(blocks->Floor);
    }
  }
  if (static_cast<int>(slots.size()) != level.CellCount)
    return "its cell count " + std::to_string(level.CellCount) + " differs from its " +
           std::to_string(slots.size()) + " blocks";
  // An odd count would end the deal with a partner still owed, leaving a number that has no mate.
  if (level.CellCount % 2 != 0 || level.CellCount == 0)
    return "its cell count " + std::to_string(level.CellCount) + " is not a positive even number";
  return {};
}

}  // namespace Game::NumberRules
