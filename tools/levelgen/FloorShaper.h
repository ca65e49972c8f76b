// Draws the shape of one floor: a left-right symmetric pattern (diamond, disc, block, cross,
// stripes or ring, roughened by a little noise) of about `target` cells. Above floor 1 only
// cells resting on at least two tiles of the floor below are used, so the stack reads as a
// pile and no tile floats.
#pragma once

#include "tools/levelgen/Layout.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

enum class Shape { Diamond, Disc, Block, Cross, Stripes, Ring, Count };

// Cells a floor can hold: every cell on floor 1, the supported cells above it.
int FloorCapacity(int number, const FloorGrid* below);

// `noiseSeed` keeps the roughening the same when only the target changes.
FloorGrid ShapeFloor(int number, int target, const FloorGrid* below, Shape shape,
                     std::uint64_t noiseSeed);

}  // namespace levelgen
