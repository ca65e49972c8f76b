// The key of a board cell: (x, y, floor number), x and y counted from 0 inside the floor's
// grid, floors from 1 (bottom) to 6 (top).
#pragma once

#include "foundation/common/Triplet.h"

using CellKey = Triplet<int, int, int>;
