// A page of the skin list: the nine skin cells under the row, filled from one SkinGridData
// (cells past the page's skins are hidden).
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/list/SimpleCellView.h"

class SkinCell;
struct SkinGridData;

class SkinGrid : public SimpleCellView {
 public:
  std::vector<engine::Ref<SkinCell>> skinCellArr;

  void Awake() override;
  // `data` holds a const SkinGridData*.
  void UpdateCell(engine::RecyclingScrollView::CellHolder& holder, const std::any& data) override;
  void Fill(const SkinGridData& page);
};
