// Geometry, movement and cell binding of the recycling scroll list.
#include "engine/scrolllist/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Keeps a scroll offset and derives from it which items need cells, so a long list runs on a few
// reused ones. Jumps, drags, inertia and glides all go through Move, which clamps the offset and
// reports a change. Refresh then compares the visible range with bound_, puts cells that left into
// free_ and binds cells to the items that came. Glides and inertia advance in Update. SetLayout
// doesn't refresh, so new measures reach the cells at the next Refresh.
constexpr float kStopVelocity = 1.0f;  // units/s under which inertia ends

// Fast at first, slow at arrival: at t = 0.5 the result is 1 - 0.125 = 0.875.
float OutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}
}  // namespace

RecyclingScrollList::RecyclingScrollList(ScrollListLayout layout, Callbacks callbacks)
    : callbacks_(std::move(callbacks)) {
  SetLayout(layout);
}

void RecyclingScrollList::SetLayout(const ScrollListLayout& layout) {
  layout_ = layout;
  // At least 1, because lineCount, CellStart and CellCross divide by it.
  layout_.cellsPerLine = std::max(1, layout_.cellsPerLine);
  layout_.cellWidth = std::max(0.0f, layout_.cellWidth);
  layout_.cellHeight = std::max(0.0f, layout_.cellHeight);
  layout_.spacing = std::max(0.0f, layout_.spacing);
  layout_.extraLines = std::max(0, layout_.extraLines);
  // A larger viewport or smaller cells can lower maxOffset, so the old offset is brought back into
  // range; scrolled is not called for this.
  offset_ = Clamp(offset_);
}

void RecyclingScrollList::ResetItems(int count, bool keepEndEdge, bool keepVelocity) {
  // Measured before count_ changes, since contentLength depends on it. With content growing from
  // 1000 to 1400 and an offset of 300, the 700 left to the end is kept and the offset becomes 700.
  const float fromEnd = contentLength() - offset_;
  count_ = std::max(0, count);
  glide_ = {};
  if (!keepVelocity) velocity_ = 0.0f;
  const float before = offset_;
  offset_ = Clamp(keepEndEdge ? contentLength() - fromEnd : offset_);
  // The data changed under every cell: unbind all, so each visible item is bound afresh.
  for (const Bound& b : bound_) {
    if (callbacks_.recycle) callbacks_.recycle(b.cell);
    free_.push_back(b.cell);
  }
  bound_.clear();
  Refresh();
  if (offset_ != before && callbacks_.scrolled) callbacks_.scrolled(offset_);
}

// ---------------------------------------------------------------------------------------------
// Geometry

int RecyclingScrollList::lineCount() const {
  return (count_ + layout_.cellsPerLine - 1) / layout_.cellsPerLine;
}

float RecyclingScrollList::cellLength() const {
  return layout_.axis == ScrollAxis::Vertical ? layout_.cellHeight : layout_.cellWidth;
}

float RecyclingScrollList::pitch() const {
  return cellLength() + layout_.spacing;
}

float RecyclingScrollList::viewportLength() const {
  return layout_.axis == ScrollAxis::Vertical ? layout_.viewportHeight : layout_.viewportWidth;
}

float RecyclingScrollList::contentLength() const {
  const int lines = lineCount();
  const float body = lines > 0 ? lines * pitch() - layout_.spacing : 0.0f;
  return layout_.paddingStart + body + layout_.paddingEnd;
}

float RecyclingScrollList::maxOffset() const {
  return std::max(0.0f, contentLength() - viewportLength());
}

float RecyclingScrollList::normalizedPosition() const {
  const float max = maxOffset();
  return max > 0.0f ? offset_ / max : 0.0f;
}

float RecyclingScrollList::Clamp(float offset) const {
  // std::clamp would let a NaN through, as its comparisons with one are false.
  if (!std::isfinite(offset)) return 0.0f;
  return std::clamp(offset, 0.0f, maxOffset());
}

float RecyclingScrollList::CellStart(int index) const {
  const int line = std::max(0, index) / layout_.cellsPerLine;
  return layout_.paddingStart + line * pitch();
}

float RecyclingScrollList::CellCross(int index) const {
  const int slot = std::max(0, index) % layout_.cellsPerLine;
  const float crossLength =
      layout_.axis == ScrollAxis::Vertical ? layout_.cellWidth : layout_.cellHeight;
  return layout_.paddingCross + slot * (crossLength + layout_.crossSpacing);
}

float RecyclingScrollList::OffsetFor(int index, float viewportOffset, float cellOffset) const {
  if (count_ == 0) return 0.0f;
  index = std::clamp(index, 0, count_ - 1);
  // Fractions of 0.5 centre an item: for item 5 with cells of 100, pitch 110, no padding and a
  // view of 400, 550 + 50 - 200 = 400.
  return Clamp(CellStart(index) + cellOffset * cellLength() - viewportOffset * viewportLength());
}

RecyclingScrollList::Range RecyclingScrollList::VisibleRange() const {
  Range r;
  const int lines = lineCount();
  const float p = pitch();
  if (lines == 0 || p <= 0.0f || viewportLength() <= 0.0f) return r;
  const float viewStart = offset_ - layout_.paddingStart;
  const float viewEnd = viewStart + viewportLength();
  // A line is visible when [line·p, line·p + cell) overlaps [viewStart, viewEnd).
  int first = static_cast<int>(std::floor(viewStart / p));
  if (first * p + cellLength() <= viewStart) ++first;
  int last = static_cast<int>(std::ceil(viewEnd / p)) - 1;
  first = std::max(0, first - layout_.extraLines);
  last = std::min(lines - 1, last + layout_.extraLines);
  if (first > last) return r;
  r.first = first * layout_.cellsPerLine;
  r.last = std::min(count_ - 1, (last + 1) * layout_.cellsPerLine - 1);
  return r;
}

CellPlacement RecyclingScrollList::Placement(int index) const {
  CellPlacement c;
  c.index = index;
  c.along = CellStart(index) - offset_;
  c.cross = CellCross(index);
  c.width = layout_.cellWidth;
  c.height = layout_.cellHeight;
  return c;
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void RecyclingScrollList::Move(float offset) {
  offset = Clamp(offset);
  // An unchanged offset ends here, which keeps scrolled quiet at the ends of the content. Callers
  // refresh the cells themselves.
  if (offset == offset_) return;
  offset_ = offset;
  if (callbacks_.scrolled) callbacks_.scrolled(offset_);
}

void RecyclingScrollList::StopMovement() {
  glide_ = {};
  velocity_ = 0.0f;
}

void RecyclingScrollList::SetOffset(float offset) {
  StopMovement();
  Move(offset);
  Refresh();
}

void RecyclingScrollList::SetNormalizedPosition(float position) {
  SetOffset(std::clamp(position, 0.0f, 1.0f) * maxOffset());
}

void RecyclingScrollList::ScrollTo(int index, float viewportOffset, float cellOffset) {
  SetOffset(OffsetFor(index, viewportOffset, cellOffset));
}

bool RecyclingScrollList::SmoothScrollTo(int index, float duration, float viewportOffset,
                                         float cellOffset, std::function<void(float)> onProgress,
                                         bool overrideRunning, std::function<void()> onDone) {
  if (count_ == 0) return false;
  return SmoothScrollToOffset(OffsetFor(index, viewportOffset, cellOffset), duration,
                              std::move(onProgress), overrideRunning, std::move(onDone));
}

bool RecyclingScrollList::SmoothScrollToOffset(float target, float duration,
                                               std::function<void(float)> onProgress,
                                               bool overrideRunning, std::function<void()> onDone) {
  if (glide_.active && !overrideRunning) return false;
  velocity_ = 0.0f;
  glide_ = {};
  glide_.active = true;
  glide_.from = offset_;
  glide_.to = Clamp(target);
  glide_.duration = std::max(0.0f, duration);
  glide_.onProgress = std::move(onProgress);
  glide_.onDone = std::move(onDone);
  if (glide_.duration == 0.0f) Update(0.0f);  // arrives at once
  return true;
}

void RecyclingScrollList::BeginDrag() {
  dragging_ = true;
  StopMovement();
}

void RecyclingScrollList::Drag(float delta, float dt) {
  if (!dragging_) BeginDrag();
  Move(offset_ + delta);
  if (dt > 0.0f) {
    // Smoothed, so one jittery frame doesn't decide the fling.
    const float v = delta / dt;
    // The first sample is taken whole; later ones weigh 80%: 100 followed by 200 gives 20 + 160 =
    // 180.
    velocity_ = velocity_ == 0.0f ? v : velocity_ * 0.2f + v * 0.8f;
  }
  Refresh();
}

void RecyclingScrollList::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // Without snapping, velocity_ stays and Update carries it on as inertia.
  if (snapToPages) SnapAfterRelease(velocity_);
}

bool RecyclingScrollList::SnapAfterRelease(float releaseVelocity) {
  const float page = PageLength();
  if (page <= 0.0f) return false;
  int target = static_cast<int>(std::lround(offset_ / page));
  // A slow release keeps the nearest page. A fling goes by the page under the offset: with pages
  // of 400 and offset 450, forward goes to page 2 and backward to page 1. At exactly 400 a
  // backward fling would stay on page 1, so the check for a page's start sends it to page 0.
  if (std::fabs(releaseVelocity) >= flingVelocity) {
    const int from = static_cast<int>(std::floor(offset_ / page));
    target = releaseVelocity > 0.0f ? from + 1 : from;
    if (releaseVelocity < 0.0f && offset_ - from * page < 1e-3f) target = from - 1;
  }
  return ScrollToPage(target, true);
}

float RecyclingScrollList::PageLength() const {
  return pageLength > 0.0f ? pageLength : viewportLength();
}

int RecyclingScrollList::pageCount() const {
  const float page = PageLength();
  if (page <= 0.0f) return 1;
  // Rounds up so a shorter last step counts: a maxOffset of 900 over pages of 400 gives 1 + 3 = 4.
  // The small subtraction keeps a float error just above a whole ratio from adding a page.
  return 1 + static_cast<int>(std::ceil(maxOffset() / page - 1e-4f));
}

int RecyclingScrollList::currentPage() const {
  const float page = PageLength();
  if (page <= 0.0f) return 0;
  return std::clamp(static_cast<int>(std::lround(offset_ / page)), 0, pageCount() - 1);
}

bool RecyclingScrollList::ScrollToPage(int page, bool smooth) {
  page = std::clamp(page, 0, pageCount() - 1);
  const float target = Clamp(page * PageLength());
  if (!smooth) {
    SetOffset(target);
    return true;
  }
  return SmoothScrollToOffset(target, snapDuration, {}, true);
}

// ---------------------------------------------------------------------------------------------
// The frame

void RecyclingScrollList::Update(float dt) {
  if (!(dt > 0.0f)) dt = 0.0f;
  if (glide_.active && !dragging_) {
    glide_.elapsed += dt;
    const float t =
        glide_.duration > 0.0f ? std::min(1.0f, glide_.elapsed / glide_.duration) : 1.0f;
    Move(glide_.from + (glide_.to - glide_.from) * OutCubic(t));
    Glide g = glide_;  // callbacks may start another glide
    // Cleared before the callbacks run, so a glide started from one of them is not wiped; the copy
    // g keeps the functions alive meanwhile.
    if (t >= 1.0f) glide_ = {};
    if (g.onProgress) g.onProgress(t);
    if (t >= 1.0f && g.onDone) g.onDone();
  } else if (!dragging_ && velocity_ != 0.0f) {
    // The power makes the decay independent of frame length: at rate 0.135, a step of 0.5 s leaves
    // about 0.367, and two of them 0.135.
    velocity_ *= std::pow(decelerationRate, dt);
    const float before = offset_;
    Move(offset_ + velocity_ * dt);
    // An unmoved offset, as at either end of the content, ends inertia too.
    if (std::fabs(velocity_) < kStopVelocity || offset_ == before) velocity_ = 0.0f;
  }
  Refresh();
}

RecyclingScrollList::CellId RecyclingScrollList::TakeCell() {
  if (!free_.empty()) {
    const CellId c = free_.back();
    free_.pop_back();
    return c;
  }
  // Ids run upward from 0 without gaps, which lets the owner of the cells use them as array
  // indices.
  const CellId c = created_++;
  if (callbacks_.create) callbacks_.create(c);
  return c;
}

void RecyclingScrollList::Refresh() {
  // A callback that scrolls or resets the list asks for another pass instead of re-entering.
  if (refreshing_) {
    refreshAgain_ = true;
    return;
  }
  refreshing_ = true;
  // Bounded, so callbacks that ask for another pass each time cannot loop forever.
  for (int pass = 0; pass < 4; ++pass) {
    refreshAgain_ = false;
    RefreshPass();
    if (!refreshAgain_) break;
  }
  refreshing_ = false;
}

void RecyclingScrollList::RefreshPass() {
  const Range r = VisibleRange();
  // Recycle first, so the cells that left can serve the items that came.
  for (size_t i = 0; i < bound_.size();) {
    if (r.empty() || bound_[i].index < r.first || bound_[i].index > r.last) {
      const CellId cell = bound_[i].cell;
      // i stays put after the erase, because the next entry has moved into its place.
      bound_.erase(bound_.begin() + static_cast<long>(i));
      free_.push_back(cell);
      if (callbacks_.recycle) callbacks_.recycle(cell);
    } else {
      ++i;
    }
  }
  if (!r.empty()) {
    for (int index = r.first; index <= r.last; ++index) {
      if (CellOf(index) >= 0) continue;
      const CellId cell = TakeCell();
      bound_.push_back({index, cell});
      if (callbacks_.update) callbacks_.update(cell, index);
    }
    std::sort(bound_.begin(), bound_.end(),
              [](const Bound& a, const Bound& b) { return a.index < b.index; });
  }
  if (callbacks_.place) {
    for (size_t i = 0; i < bound_.size(); ++i) {
      // Copied, because a callback that calls ResetItems clears bound_ at once, even during this
      // loop.
      const Bound b = bound_[i];
      callbacks_.place(b.cell, Placement(b.index));
    }
  }
}

RecyclingScrollList::CellId RecyclingScrollList::CellOf(int index) const {
  for (const Bound& b : bound_)
    if (b.index == index) return b.cell;
  return -1;
}

}  // namespace engine
