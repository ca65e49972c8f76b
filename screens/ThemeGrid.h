// A page of the theme list: the nine theme cells under the row, filled from one ThemeGridData.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/list/SimpleCellView.h"

class ThemeCell;
struct ThemeGridData;

class ThemeGrid : public SimpleCellView {
 public:
  std::vector<engine::Ref<ThemeCell>> themeCellArr;

  void Awake() override;
  // `data` holds a const ThemeGridData*.
  void UpdateCell(engine::RecyclingScrollView::CellHolder& holder, const std::any& data) override;
  void Fill(const ThemeGridData& page);
};
