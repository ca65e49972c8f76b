// Designs one level from the plan: floor shapes sized to the aimed-at tile count, the count
// made a multiple of 3, and, for the early levels, vetted by the greedy player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/levelgen/Layout.h"

namespace levelgen {

struct DesignedLevel {
  int number = 0;
  int kinds = 0;
  Layout layout;
};

// None when no attempt met the rules (the caller reports it and stops).
std::optional<DesignedLevel> DesignLevel(int number, std::uint64_t seed, std::string& why);

}  // namespace levelgen
