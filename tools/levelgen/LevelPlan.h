// The difficulty curve of the level table: for level n, how many floors, kinds and tiles it
// should have, how densely the upper floors cover the ones below, and the share of deals the
// greedy player should win.
#pragma once

namespace levelgen {

struct LevelPlan {
  int floors;           // 1 to 6
  int kinds;            // different pictures dealt
  int tiles;            // aimed-at tile count (a multiple of 3)
  double upperDensity;  // share of the possible cells used on each floor above the first
  double winRate;       // aimed-at greedy win rate, 0 to 1
};

LevelPlan PlanFor(int level);

// Pictures of the smallest tile skin: no level may deal more kinds.
constexpr int kSkinPictures = 18;

}  // namespace levelgen
