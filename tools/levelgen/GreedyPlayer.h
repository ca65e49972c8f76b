// Plays a level the way a simple greedy player would: deals the kinds as the game does (even
// triples per kind, level 1 in building order, other levels drawing a kind that still has
// tiles at random), then keeps taking a free tile of the kind the bar holds most of (among
// those, of the kind with most free tiles; random among equals) until the board is clear or
// seven tiles sit in the bar without a triple. No look-ahead, no props, no undo.
#pragma once

#include <vector>

#include "tools/levelgen/Layout.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

// Tiles per kind when `tiles` tiles are shared by `kinds` kinds (the game's allocation).
std::vector<int> KindCounts(int tiles, int kinds);

// One game: whether the board was cleared and, for the clock, after which taps (0-based)
// a triple left the bar.
struct GameRecord {
  bool won = false;
  std::vector<int> tripleTaps;
};

class GreedyPlayer {
 public:
  explicit GreedyPlayer(const Layout& layout);

  GameRecord Play(int kinds, int levelNumber, Rng& rng) const;

 private:
  struct Tile {
    int x, y, floor;
  };
  std::vector<Tile> tiles_;               // in building (and dealing) order
  std::vector<std::vector<int>> covers_;  // tiles each tile lies on
  std::vector<int> coveredBy_;            // how many tiles lie on each tile at the start
};

}  // namespace levelgen
