// Designs one level from the plan: floor shapes sized to the aimed-at tile count, the count
// made a multiple of 3, and, of the stacks that pass, the one whose greedy win rate is nearest
// the plan's, with the player model's measure of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/levelgen/Layout.h"
#include "tools/levelgen/LevelStats.h"

namespace levelgen {

struct DesignedLevel {
  int number = 0;
  int kinds = 0;
  Layout layout;
  LevelStats stats;  // the player model's measure, the one the table's checks read
};

// `previousRate` is the win rate of the level before: candidates far from it are taken only
// when no other is found, so the rate falls without jumps. None when no attempt met the rules
// (the caller reports it and stops).
std::optional<DesignedLevel> DesignLevel(int number, std::uint64_t seed, double previousRate,
                                         std::string& why);

}  // namespace levelgen
