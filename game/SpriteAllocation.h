// Dealing tile pictures in triples. Allocate picks which of a skin's N pictures a level uses
// (T of them, chosen at random, kept in skin order) and how many tiles each gets: S tiles as
// q = S / 3 triples, the first q mod T kinds one triple more. Deal takes the next picture:
// the first kind with tiles left when dealing in order (level 1), else a uniformly random
// kind among those still listed (emptied kinds are dropped when drawn).
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "foundation/common/Pair.h"
#include "game/LevelDataError.h"

namespace SpriteAllocation {

// (kind position in the skin, tile count) for each kind used, in skin order. Throws
// LevelDataError when T is not in 1..N.
std::vector<Pair<int, int>> Allocate(int pictures, int kinds, int tiles, engine::Random& random);

// Takes one tile from `allocation`; false when it is empty (a tile without picture).
template <typename P>
bool Deal(std::vector<Pair<P, int>>& allocation, bool inOrder, engine::Random& random, P& out) {
  while (!allocation.empty()) {
    const int i = inOrder ? 0 : random.Range(0, static_cast<int>(allocation.size()));
    auto& entry = allocation[i];
    if (entry.right != 0) {
      --entry.right;
      out = entry.left;
      return true;
    }
    allocation.erase(allocation.begin() + i);
  }
  return false;
}

}  // namespace SpriteAllocation
