// The rules the whole table must meet under the player model, checked after every run so the
// checked-in table cannot drift from them: kinds fit the skins, the first level that can be
// lost comes early, the greedy win rate falls without jumps, and the steady player's stars
// stay within reach.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelStats.h"

namespace levelgen {

// The greedy player must lose some deal on one of the levels up to this one.
constexpr int kFirstLossBy = 6;
// No two neighbouring levels' greedy win rates may differ by more than this.
constexpr double kMaxRateStep = 0.10;
// The steady player earns three stars on the levels up to this one, and one star on all.
constexpr int kThreeStarLevels = 3;

// One line per broken rule; empty when the table passes.
std::vector<std::string> CheckTable(const std::vector<DesignedLevel>& levels,
                                    const std::vector<LevelStats>& stats);

}  // namespace levelgen
