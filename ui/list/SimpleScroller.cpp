/*
 * Feeds a recycling list from a vector of values. SetDatas stores the values and resets the list
 * to their count; when the list then binds a cell, UpdateCell passes the value at the cell's index
 * to the cell's view.
 */
#include "ui/list/SimpleScroller.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/list/ISimpleCellView.h"

ENGINE_COMPONENT(SimpleScroller, "SimpleScroller").base<engine::RecyclingScrollView>();

SimpleScroller::~SimpleScroller() = default;

void SimpleScroller::Awake() {
  RecyclingScrollView::Awake();
  engine::ui::ScrollRect* rect =
      scrollRect ? scrollRect.Get() : GetComponent<engine::ui::ScrollRect>();
  if (!rect || rect->content || object().childCount() == 0) return;
  rect->content = object().GetChild(0)->GetComponent<engine::ui::RectTransform>();
}

void SimpleScroller::SetDatas(std::vector<std::any> datas) {
  // Must come before the reset, because filling the cells reads Data.
  Data = std::move(datas);
  ResetItems(static_cast<int>(Data.size()), false, false);
}

ISimpleCellView* SimpleScroller::CellViewOf(engine::Object* root) {
  if (root == nullptr) return nullptr;
  for (size_t i = 0; i < root->componentCount(); ++i)
    if (auto* view = dynamic_cast<ISimpleCellView*>(root->GetComponentAt(i))) return view;
  return nullptr;
}

void SimpleScroller::UpdateCell(CellHolder& holder) {
  RecyclingScrollView::UpdateCell(holder);
  const int i = holder.itemIndex;
  // Data is public and may shrink without a reset; a cell past its end gets no value.
  if (i < 0 || static_cast<size_t>(i) >= Data.size()) return;
  if (ISimpleCellView* view = CellViewOf(holder.root.Get())) view->UpdateCell(holder, Data[i]);
}
