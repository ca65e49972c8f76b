/*
 * Picks the pictures a level uses and splits its tiles among them in whole triples.
 */
#include "game/SpriteAllocation.h"

#include <string>

namespace SpriteAllocation {

std::vector<Pair<int, int>> Allocate(int pictures, int kinds, int tiles, engine::Random& random) {
  if (kinds < 1 || kinds > pictures)
    throw LevelDataError("the level asks for " + std::to_string(kinds) +
                         " kinds but the skin has " + std::to_string(pictures) + " pictures");
  std::vector<int> positions(pictures);
  for (int i = 0; i < pictures; ++i) positions[i] = i;
  for (int removed = 0; removed < pictures - kinds; ++removed)
    positions.erase(positions.begin() + random.Range(0, static_cast<int>(positions.size())));
  // With 31 tiles and 4 kinds, q is 10 and r is 2, so the counts are 9, 9, 6 and 6, and the odd
  // tile is not dealt out.
  const int q = tiles / 3;
  const int r = q % kinds;
  std::vector<Pair<int, int>> out;
  out.reserve(kinds);
  for (int k = 0; k < kinds; ++k) out.emplace_back(positions[k], 3 * (q / kinds + (k < r ? 1 : 0)));
  return out;
}

}  // namespace SpriteAllocation
