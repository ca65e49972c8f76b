// One block set of the number-pair puzzle's level table: the floor it fills (1-based, 1 the
// largest) and the slots that hold a number, as (row, column) points, 1-based, in text order.
#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace Game {

struct FloorData {
  int Floor = 0;
  std::vector<engine::Vector2> Blocks;
};

}  // namespace Game
