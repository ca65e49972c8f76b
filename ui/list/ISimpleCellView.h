// What a cell of a SimpleScroller implements: the cell now shows `data`, the item of the
// list at the holder's index (holder.itemIndex). The data is whatever the screen put in the
// list (a pointer to a record, a page of records...).
#pragma once

#include <any>

#include "engine/scrolllist/RecyclingScrollView.h"

class ISimpleCellView {
 public:
  virtual ~ISimpleCellView() = default;
  virtual void UpdateCell(engine::RecyclingScrollView::CellHolder& holder,
                          const std::any& data) = 0;
};
