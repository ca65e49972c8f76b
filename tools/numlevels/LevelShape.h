// The shapes of the number-pair puzzle's levels: a base on the largest floor (a square, a
// diamond, a cross or a wide block, centred), each floor above holding a cell wherever the
// four cells below it are all there (a pyramid, so no cell floats or falls), then peeled
// down to the level's cell count, free cells only, high and outer ones first.
#pragma once

#include <vector>

#include "minigame/NumberRules.h"

namespace numlevels {

constexpr int kFloors = 7;  // the floors of the puzzle's scene

// Grids (1: a cell, -1: none) holding exactly `cells` cells; empty when the family can't
// hold that many.
std::vector<Game::NumberRules::Grid> Shape(int cells, int family);
int CellCount(const std::vector<Game::NumberRules::Grid>& grids);
int FloorsUsed(const std::vector<Game::NumberRules::Grid>& grids);

}  // namespace numlevels
