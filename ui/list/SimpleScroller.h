// The grid adapter the screens feed their recycling lists through: it holds the list's items
// (`Data`, any values) and, whenever the list binds a cell to item i, hands Data[i] to the
// first component of the cell's root object that implements ISimpleCellView. A ScrollRect
// without a content takes this object's first child as its content (templates cannot point
// at a child's rectangle).
#pragma once

#include <any>
#include <vector>

#include "engine/scrolllist/RecyclingScrollView.h"

class ISimpleCellView;

class SimpleScroller : public engine::RecyclingScrollView {
 public:
  ~SimpleScroller() override;

  std::vector<std::any> Data;

  // Stores `datas` as Data and resets the list to its item count (the content's end edge is
  // not kept fixed and any scroll velocity stops). Every visible cell is filled again.
  void SetDatas(std::vector<std::any> datas);

  void Awake() override;

  // The cell view of a cell root, or none.
  static ISimpleCellView* CellViewOf(engine::Object* root);

 protected:
  void UpdateCell(CellHolder& holder) override;
};
