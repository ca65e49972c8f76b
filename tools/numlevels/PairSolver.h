// The number-pair puzzle's solver for the level tool: deals a level's numbers as the board
// does (seeded), deals them again over the cells until a pair lies free, then searches the
// order of pairs that clears the board without ever leaving fewer than two free cells (the
// board's loss), with a bounded number of positions tried. Free cells that don't pair are
// shuffled, as a player would, up to a number of times.
#pragma once

#include <cstdint>
#include <vector>

#include "minigame/NumberRules.h"

namespace numlevels {

struct SolveResult {
  bool won = false;
  int positions = 0;       // positions tried
  int firstDeals = 0;      // deals until a pair lay free
  int freeAtStart = 0;     // free cells at the start
  double meanChoices = 0;  // matching free pairs per move along the winning line
  int shuffles = 0;        // shuffles on the winning line
};

// Deals the grids' slots (any value >= 0 marks a cell) from `seed` with the level's numbers.
SolveResult Solve(std::vector<Game::NumberRules::Grid> layout, int maxNum, int samePercent,
                  std::uint64_t seed, int maxShuffles, int positionBudget = 200000);

}  // namespace numlevels
