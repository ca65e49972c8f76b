// What the player model makes of one level: the greedy player's win rate and, in the games it
// won, the stars a steady player (the same choices, a tap every 2 s) earns.
#pragma once

#include <cstdint>

#include "tools/levelgen/Layout.h"

namespace levelgen {

// Stars a steady player must reach in this share of the won games to be said to earn them.
constexpr double kStarConfidence = 0.9;
// Deals each level is measured with for the table's checks and report.
constexpr int kMeasureGames = 2000;

struct LevelStats {
  double winRate = 0;
  double starShare[4] = {};  // share of the won games ending with 0, 1, 2, 3 stars
  int steadyStars = 0;       // the most stars reached in kStarConfidence of the won games
};

LevelStats MeasureLevel(const Layout& layout, int kinds, int levelNumber, int games,
                        std::uint64_t seed);

}  // namespace levelgen
