/*
 * Keeps one floor's cells by grid index and works out which are covered by floors above. InitFloor
 * makes the cells, and Board asks for the cover once all floors exist. From then on RemoveCell
 * passes each removal down, so that the floors beneath recheck their own cells.
 */
#include "minigame/Floor.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "minigame/NCell.h"

ENGINE_COMPONENT(Game::Floor, "Game.Floor")
    .field("Row", &Game::Floor::Row)
    .field("Column", &Game::Floor::Column)
    .field("topFloor", &Game::Floor::topFloor)
    .field("bottomFloor", &Game::Floor::bottomFloor)
    .field("canDropToThisFloors", &Game::Floor::canDropToThisFloors)
    .field("thisCanDropFloor", &Game::Floor::thisCanDropFloor);

namespace Game {

void Floor::Clear() {
  for (auto& [key, ref] : NCellDics)
    if (NCell* cell = ref.Get()) world().Destroy(&cell->object());
  NCellDics.clear();
  maxColumn_ = maxRow_ = 0;
}

bool Floor::InitFloor(const std::vector<int>& floordatas) {
  Clear();
  engine::TemplateLibrary& templates = engine::TemplateLibrary::Of(world());
  for (int i = 0; i < static_cast<int>(floordatas.size()); ++i) {
    // A negative value marks an empty slot, which gets no entry in NCellDics.
    if (floordatas[static_cast<size_t>(i)] < 0) continue;
    engine::Object* made = templates.Instantiate("NCell", &object());
    NCell* cell = made ? made->GetComponent<NCell>() : nullptr;
    if (!cell) {
      engine::LogError("[Floor] the cell template \"NCell\" is missing or has no cell");
      if (made) world().Destroy(made);
      return false;
    }
    made->SetLocalScale(engine::Vector3::one());
    cell->Init(this, i, floordatas[static_cast<size_t>(i)]);
    cell->SetPos(CellPosByIndex(*cell));
    NCellDics[i] = engine::Ref<NCell>(cell);
  }
  return true;
}

std::vector<NCell*> Floor::GetFloorNCells() const {
  std::vector<NCell*> out;
  for (const auto& [key, ref] : NCellDics)
    if (NCell* cell = ref.Get()) out.push_back(cell);
  return out;
}

void Floor::RemoveCell(NCell* cell) {
  if (!cell) return;
  // The entry goes before the floors below are refreshed, so CheckCellExist no longer counts this
  // cell as cover.
  NCellDics.erase(cell->CellIndex());
  world().Destroy(&cell->object());
  if (Floor* below = bottomFloor.Get()) below->RefreshCoverView(true);
  for (auto& ref : thisCanDropFloor)
    if (Floor* f = ref.Get()) f->RefreshCoverView(true);
}

void Floor::RefreshCoverView(bool light) {
  for (NCell* cell : GetFloorNCells()) cell->CheckOverLay(light);
}

void Floor::LightCanClickNCell() {
  for (NCell* cell : GetFloorNCells()) cell->ShowLight();
}

bool Floor::CheckOverLay(const NCell& nCell) const {
  const int row = nCell.Row, column = nCell.Column;
  // The floor directly above lies half a cell off, so up to four of its cells overlap one here:
  // row 2, column 3 is under (1, 2), (1, 3), (2, 2) and (2, 3).
  if (const Floor* top = topFloor.Get())
    if (top->CheckCellExist(row - 1, column - 1) || top->CheckCellExist(row - 1, column) ||
        top->CheckCellExist(row, column - 1) || top->CheckCellExist(row, column))
      return true;
  for (const auto& ref : canDropToThisFloors) {
    const Floor* f = ref.Get();
    if (!f) continue;
    // Aligned floors share a centre, so indices shift by half the difference in side: from side 7
    // to side 5, off is 1 and (3, 3) lies under (2, 2). A larger floor above gives a negative
    // shift.
    const int off = (Row - f->Row) / 2;
    if (f->CheckCellExist(row - off, column - off)) return true;
  }
  return false;
}

bool Floor::CheckCellExist(int row, int column) const {
  // Without this check a column of -1 would wrap: on a side of 5, row 1 gives index 4, the last
  // cell of row 0.
  if (row < 0 || row >= Row || column < 0 || column >= Column) return false;
  return CheckCellExist(column + row * Column);
}

bool Floor::CheckCellExist(int cellIndex) const {
  auto it = NCellDics.find(cellIndex);
  return it != NCellDics.end() && it->second.Get() != nullptr;
}

// Also records the highest row and column used, which Board reads for its scale. Rows go
// downwards, hence the minus: row 2, column 3 gives (315, -210).
engine::Vector2 Floor::CellPosByIndex(const NCell& cell) {
  if (cell.Column > maxColumn_) maxColumn_ = cell.Column;
  if (cell.Row > maxRow_) maxRow_ = cell.Row;
  return {cell.Column * CellWidth, -cell.Row * CellHeight};
}

bool Floor::CheckFloorClear() const {
  return GetFloorNCells().empty();
}

}  // namespace Game
