/*
 * Finds the row's skin cells once and hands each the skin at its own index on the page, hiding the
 * cells left over.
 */
#include "screens/SkinGrid.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/SkinCell.h"
#include "screens/SkinGridData.h"

ENGINE_COMPONENT(SkinGrid, "SkinGrid")
    .base<SimpleCellView>()
    .field("skinCellArr", &SkinGrid::skinCellArr);

void SkinGrid::Awake() {
  if (!skinCellArr.empty()) return;
  for (SkinCell* cell : object().GetComponentsInChildren<SkinCell>(true))
    skinCellArr.emplace_back(cell);
}

void SkinGrid::UpdateCell(engine::RecyclingScrollView::CellHolder&, const std::any& data) {
  // The cast matches only a const SkinGridData*; data of another type, or a null pointer, leaves
  // the cells unchanged.
  if (const auto* page = std::any_cast<const SkinGridData*>(&data); page && *page) Fill(**page);
}

void SkinGrid::Fill(const SkinGridData& page) {
  if (skinCellArr.empty()) Awake();  // a row made before its cells were attached
  for (size_t i = 0; i < skinCellArr.size(); ++i) {
    SkinCell* cell = skinCellArr[i].Get();
    if (!cell) continue;
    // With four skins on the page, cells 0 to 3 are filled and the others hidden.
    const bool has = i < page._SkinCells.size();
    cell->object().SetActive(has);
    if (has) cell->UpdateCell(page._SkinCells[i]);
  }
}
