#include "screens/ThemeGrid.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/ThemeCell.h"
#include "screens/ThemeGridData.h"

ENGINE_COMPONENT(ThemeGrid, "ThemeGrid")
    .base<SimpleCellView>()
    .field("themeCellArr", &ThemeGrid::themeCellArr);

void ThemeGrid::Awake() {
  if (!themeCellArr.empty()) return;
  for (ThemeCell* cell : object().GetComponentsInChildren<ThemeCell>(true))
    themeCellArr.emplace_back(cell);
}

void ThemeGrid::UpdateCell(engine::RecyclingScrollView::CellHolder&, const std::any& data) {
  if (const auto* page = std::any_cast<const ThemeGridData*>(&data); page && *page) Fill(**page);
}

void ThemeGrid::Fill(const ThemeGridData& page) {
  if (themeCellArr.empty()) Awake();  // a row made before its cells were attached
  for (size_t i = 0; i < themeCellArr.size(); ++i) {
    ThemeCell* cell = themeCellArr[i].Get();
    if (!cell) continue;
    const bool has = i < page._ThemeInfos.size();
    cell->object().SetActive(has);
    if (has) cell->UpdateCell(page._ThemeInfos[i]);
  }
}
