// The scroll view adapter: the ScrollRect's content position is the list's offset (read each
// late update, written while gliding); cells are the content's children placed from its
// top-left corner.
#include "engine/scrolllist/RecyclingScrollView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

// Drives a RecyclingScrollList from a ScrollRect and turns its bindings into child objects of the
// content. Init finds the ScrollRect, hooks the list's callbacks to the cell methods and sets the
// layout; a count that arrives before it can succeed waits for Start. LateUpdate passes the offset
// one way at a time: from list to content through WriteOffset during a glide, otherwise from
// content to list through ReadOffset. Holders in cells_ are kept by cell id and reused for other
// items.
ENGINE_COMPONENT(engine::RecyclingScrollView, "RecyclingScrollView")
    .field("scrollRect", &engine::RecyclingScrollView::scrollRect)
    .field("cellTemplate", &engine::RecyclingScrollView::cellTemplate)
    .field("vertical", &engine::RecyclingScrollView::vertical)
    .field("cellSize", &engine::RecyclingScrollView::cellSize)
    .field("spacing", &engine::RecyclingScrollView::spacing)
    .field("crossSpacing", &engine::RecyclingScrollView::crossSpacing)
    .field("cellsPerLine", &engine::RecyclingScrollView::cellsPerLine)
    .field("paddingStart", &engine::RecyclingScrollView::paddingStart)
    .field("paddingEnd", &engine::RecyclingScrollView::paddingEnd)
    .field("paddingCross", &engine::RecyclingScrollView::paddingCross)
    .field("extraLines", &engine::RecyclingScrollView::extraLines)
    .field("snapToPages", &engine::RecyclingScrollView::snapToPages)
    .field("pageLength", &engine::RecyclingScrollView::pageLength);

namespace engine {

ScrollListLayout RecyclingScrollView::Layout() const {
  ScrollListLayout l;
  l.axis = vertical ? ScrollAxis::Vertical : ScrollAxis::Horizontal;
  l.cellWidth = cellSize.x;
  l.cellHeight = cellSize.y;
  l.spacing = spacing;
  l.crossSpacing = crossSpacing;
  l.cellsPerLine = cellsPerLine;
  l.paddingStart = paddingStart;
  l.paddingEnd = paddingEnd;
  l.paddingCross = paddingCross;
  l.extraLines = extraLines;
  // Without rect_ the viewport stays 0 and no item counts as visible, so Init sets rect_ before it
  // calls this.
  if (rect_) {
    const Rect view = rect_->viewBounds();
    l.viewportWidth = view.width;
    l.viewportHeight = view.height;
  }
  return l;
}

bool RecyclingScrollView::Init() {
  if (ready_) return true;
  rect_ = scrollRect.Get();
  if (rect_ == nullptr) rect_ = GetComponent<ui::ScrollRect>();
  if (rect_ == nullptr || !rect_->content) {
    LogError("[RecyclingScrollView] " + name() + ": needs a ScrollRect with a content");
    return false;
  }
  RecyclingScrollList::Callbacks c;
  c.create = [this](int id) {
    if (static_cast<size_t>(id) >= cells_.size()) cells_.resize(static_cast<size_t>(id) + 1);
    cells_[static_cast<size_t>(id)].cellId = id;
    cells_[static_cast<size_t>(id)].root = CreateCell(id);
  };
  c.update = [this](int id, int index) {
    CellHolder& h = cells_[static_cast<size_t>(id)];
    h.itemIndex = index;
    if (Object* o = h.root.Get()) o->SetActive(true);
    UpdateCell(h);
  };
  c.recycle = [this](int id) {
    CellHolder& h = cells_[static_cast<size_t>(id)];
    // The hook runs first, so an override can still read which item is leaving.
    RecycleCell(h);
    h.itemIndex = -1;
  };
  c.place = [this](int id, const CellPlacement&) {
    CellHolder& h = cells_[static_cast<size_t>(id)];
    Object* o = h.root.Get();
    auto* r = o ? o->GetComponent<ui::RectTransform>() : nullptr;
    if (r == nullptr) return;
    // Uses content positions, not the placement given, which is relative to the viewport: the
    // cells are children of the content and already move with it.
    const float start = list_.CellStart(h.itemIndex), cross = list_.CellCross(h.itemIndex);
    // Anchors and pivot sit at the top-left corner and y grows upward, so a cell starting 220 down
    // a vertical list gets y = -220.
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0, 1});
    r->SetSizeDelta(cellSize);
    r->SetAnchoredPosition(vertical ? Vector2{cross, -start} : Vector2{start, -cross});
  };
  list_.SetCallbacks(std::move(c));
  list_.SetLayout(Layout());
  ready_ = true;
  return true;
}

void RecyclingScrollView::Start() {
  if (!Init()) return;
  if (pendingCount_ >= 0) {
    const int n = pendingCount_;
    pendingCount_ = -1;
    ResetItems(n);
  }
}

void RecyclingScrollView::SizeContent() {
  ui::RectTransform* content = rect_->content.Get();
  if (content == nullptr) return;
  content->SetSizeWithCurrentAnchors(
      vertical ? ui::RectTransform::Axis::Vertical : ui::RectTransform::Axis::Horizontal,
      list_.contentLength());
}

float RecyclingScrollView::ReadOffset() const {
  const Rect view = rect_->viewBounds(), content = rect_->contentBounds();
  // Vertically the top edges are compared, as y grows upward: content top at 500 and view top at
  // 200 mean 300 scrolled. Horizontally the left edges serve.
  return vertical ? (content.y + content.height) - (view.y + view.height) : view.x - content.x;
}

void RecyclingScrollView::WriteOffset(float offset) {
  ui::RectTransform* content = rect_->content.Get();
  if (content == nullptr) return;
  // Moves by the difference from the measured offset: going from 300 to 500 raises y by 200, or
  // lowers x by 200.
  const float delta = offset - ReadOffset();
  Vector2 p = content->anchoredPosition();
  if (vertical) {
    p.y += delta;
  } else {
    p.x -= delta;
  }
  content->SetAnchoredPosition(p);
}

void RecyclingScrollView::ResetItems(int count, bool contentEndEdgeStationary, bool keepVelocity) {
  if (!ready_ && !Init()) {
    pendingCount_ = count;  // bound once the view starts
    return;
  }
  list_.SetLayout(Layout());
  if (!keepVelocity) rect_->StopMovement();
  // Takes the content's real position before the count changes, since the end edge is kept
  // relative to this offset.
  list_.SetOffset(ReadOffset());
  list_.ResetItems(count, contentEndEdgeStationary, keepVelocity);
  // Resized before the write: a size change may shift the content's edges, and WriteOffset
  // measures them afresh.
  SizeContent();
  WriteOffset(list_.offset());
}

void RecyclingScrollView::ScrollTo(int index, float viewportOffset, float itemPivot) {
  if (!ready_ && !Init()) return;
  rect_->StopMovement();
  list_.ScrollTo(index, viewportOffset, itemPivot);
  WriteOffset(list_.offset());
}

bool RecyclingScrollView::SmoothScrollTo(int index, float duration, float viewportOffset,
                                         float itemPivot, std::function<void(float)> onProgress,
                                         bool overrideRunning) {
  if (!ready_ && !Init()) return false;
  // Starts the glide from where the content stands. A running glide is left alone, because
  // SetOffset would stop it and leave overrideRunning nothing to refuse.
  if (!list_.IsGliding()) list_.SetOffset(ReadOffset());
  const bool started = list_.SmoothScrollTo(index, duration, viewportOffset, itemPivot,
                                            std::move(onProgress), overrideRunning);
  if (started) rect_->StopMovement();
  return started;
}

RecyclingScrollView::CellHolder* RecyclingScrollView::GetCellAt(int index) {
  const int id = list_.CellOf(index);
  // Points into cells_, so it is valid only until a new cell makes the vector grow.
  return id >= 0 ? &cells_[static_cast<size_t>(id)] : nullptr;
}

void RecyclingScrollView::LateUpdate() {
  if (!ready_) return;
  const ScrollListLayout l = Layout();
  const ScrollListLayout& now = list_.layout();
  if (l.viewportWidth != now.viewportWidth || l.viewportHeight != now.viewportHeight) {
    list_.SetLayout(l);
    SizeContent();
  }
  const bool dragging = rect_->dragging();
  // Fires once, on the frame the drag ends; the list takes the content's position first, so the
  // page is chosen from the release point.
  if (wasDragging_ && !dragging && snapToPages) {
    list_.snapToPages = true;
    list_.pageLength = pageLength;
    list_.SetOffset(ReadOffset());
    const Vector2 v = rect_->velocity();
    // Content moving up (vertical) or left (horizontal) shows later items.
    list_.SnapAfterRelease(vertical ? v.y : -v.x);
  }
  wasDragging_ = dragging;
  if (list_.IsGliding()) {
    if (dragging) {
      list_.StopMovement();  // the finger wins
    } else {
      // Repeated each glide frame, so the ScrollRect's own velocity doesn't pull against the list.
      rect_->StopMovement();
      list_.Update(world().time().deltaTime);
      WriteOffset(list_.offset());
      // Returns before the read below: a rounding difference there would call SetOffset, which
      // stops the glide.
      return;
    }
  }
  const float offset = ReadOffset();
  if (offset != list_.offset()) {
    list_.SetOffset(offset);
  } else {
    list_.Refresh();
  }
}

void RecyclingScrollView::OnDestroy() {
  // The callbacks capture this, so the list lets go of them when the component is destroyed.
  list_.SetCallbacks({});
}

Object* RecyclingScrollView::CreateCell(int) {
  ui::RectTransform* content = rect_ ? rect_->content.Get() : nullptr;
  if (content == nullptr || cellTemplate.empty()) {
    LogError("[RecyclingScrollView] " + name() + ": no cell template to make cells from");
    return nullptr;
  }
  return cellTemplate.Instantiate(world(), &content->object());
}

void RecyclingScrollView::UpdateCell(CellHolder& holder) {
  if (onUpdateCell) onUpdateCell(holder);
}

void RecyclingScrollView::RecycleCell(CellHolder& holder) {
  // Kept inactive rather than destroyed, since the list hands the same id out again.
  if (Object* o = holder.root.Get()) o->SetActive(false);
}

}  // namespace engine
