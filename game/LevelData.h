// One level of the number-pair puzzle's level table: how many cells it places, the largest
// number dealt, the chance in percent that a pair is two equal numbers, and the keys of the
// block sets that make it up, in text order.
#pragma once

#include <utility>
#include <vector>

namespace Game {

struct LevelData {
  LevelData() = default;
  LevelData(int count, int maxNum, std::vector<int> floors, int samePrecent)
      : CellCount(count),
        MaxNum(maxNum),
        SamePercent(samePrecent),
        LevelFloors(std::move(floors)) {}

  int CellCount = 0;
  int MaxNum = 0;
  int SamePercent = 0;
  std::vector<int> LevelFloors;
};

}  // namespace Game
