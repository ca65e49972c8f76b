// One square floor of the number-pair puzzle: its side (Row = Column), its links to the floors
// that cover it and that it covers, and its cells by grid index (row × side + column). Cells
// are made from the template "NCell" and placed on a 105-unit pitch from the top-left slot.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Game {

class NCell;

class Floor : public engine::Component {
 public:
  static constexpr float CellWidth = 105;
  static constexpr float CellHeight = 105;

  int Row = 0;
  int Column = 0;
  engine::Ref<Floor> topFloor;
  engine::Ref<Floor> bottomFloor;
  // Floors further up whose aligned cells also cover this floor's cells.
  std::vector<engine::Ref<Floor>> canDropToThisFloors;
  // Floors further down that this floor's cells cover; refreshed when a cell here goes.
  std::vector<engine::Ref<Floor>> thisCanDropFloor;
  std::map<int, engine::Ref<NCell>> NCellDics;

  int NCellMaxColumn() const { return maxColumn_; }
  int NCellMaxRow() const { return maxRow_; }

  // Drops the cells there were and makes one for every slot of `floordatas` holding a number;
  // false (logged) when the cell template is broken.
  bool InitFloor(const std::vector<int>& floordatas);
  std::vector<NCell*> GetFloorNCells() const;
  void RemoveCell(NCell* cell);
  void RefreshCoverView(bool light);
  void LightCanClickNCell();
  bool CheckOverLay(const NCell& nCell) const;
  bool CheckCellExist(int row, int column) const;
  bool CheckCellExist(int cellIndex) const;
  engine::Vector2 CellPosByIndex(const NCell& cell);
  bool CheckFloorClear() const;

 private:
  void Clear();
  int maxColumn_ = 0;
  int maxRow_ = 0;
};

}  // namespace Game
