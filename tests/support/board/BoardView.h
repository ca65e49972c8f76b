// The board as a player sees it, for the tests of the game and of the screens around it: the
// tiles on the board and the free ones, each tile's kind, the bar, and a tap that goes through
// the same hit test as a player's finger.
#pragma once

#include <optional>
#include <vector>

class DataController;
class SquareCell;
class StoreCellController;

namespace engine {
class Object;
class World;
}  // namespace engine

namespace tests {

// Every tile on the board (active, in the cell map), top floor first, then by row and column.
std::vector<SquareCell*> BoardTiles(DataController& data);
// The tiles of BoardTiles a player may take.
std::vector<SquareCell*> FreeTiles(DataController& data);
// A tile's kind: its picture's position in the level's skin (-1 without picture).
int TileKind(DataController& data, const SquareCell* cell);
// The kinds of the tiles in the bar's slots, left to right.
std::vector<int> BarKinds(DataController& data, const StoreCellController& bar);
// The object a tap on `cell` must land on: its hit area, or the tile itself.
engine::Object& TileHitArea(SquareCell& cell);

enum class HitMust { BeTheTarget, LieWithinTarget };
// Presses and releases at `target`'s screen point, through the UI's hit test; false (and no
// press) when the hit test finds something else there. Does not step the world.
bool TapThroughHitTest(engine::World& world, engine::Object& target, HitMust must);

}  // namespace tests
