// One floor of the board: builds the tile objects of a floor pattern from the tile template
// and keeps them as its children, ordered by descending y (then ascending x) so that a tile
// is drawn over the tile above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Floor;
class SquareCell;
class StoreCellController;

class FloorMaker : public engine::Component {
 public:
  engine::Ref<SquareCell> cellPrefab;
  int level = 1;
  // Scene objects handed to the tiles made here when the template has none (the tile
  // template cannot point into the scene).
  engine::Ref<StoreCellController> storeCellController;
  engine::Ref<engine::Object> showboard;

  void GenCells(const Floor& floor);
  void SetWhite();
  void CheckCellColor();
};
