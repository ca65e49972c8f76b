// The difficulty curve of the level table: for level n, how many floors, kinds and tiles it
// should have and how densely the upper floors cover the ones below.
#pragma once

namespace levelgen {

struct LevelPlan {
  int floors;           // 1 to 6
  int kinds;            // different pictures dealt
  int tiles;            // aimed-at tile count (a multiple of 3)
  double upperDensity;  // share of the possible cells used on each floor above the first
};

LevelPlan PlanFor(int level);

// Levels up to this number must be won by the greedy player on every deal tried.
constexpr int kGreedyLevels = 20;

}  // namespace levelgen
