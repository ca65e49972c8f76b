// The logic of a recycling scroll list (one column or row of cells, or a grid of several per
// line), independent of drawing. It knows the item count, cell size and spacing, the viewport
// and the scroll offset, and from them which items are visible and where each cell goes. Only
// visible items have cells: cells leaving the view are recycled and re-bound to items coming
// into it, through the callbacks. It jumps, glides (smooth scroll over time), follows drags
// with inertia and can snap to pages. Tested by the numbers it computes; a UI component
// drives it once a frame with Update(dt) and turns placements into rectangle positions.
//
// Coordinates: along the scroll axis, 0 is the content's start (top of a vertical list, left
// of a horizontal one) and grows towards later items; the offset is how far the content has
// scrolled past the viewport's start. Across, 0 is the content's left (vertical) or top
// (horizontal) edge.
#pragma once

#include <functional>
#include <vector>

namespace engine {

enum class ScrollAxis { Vertical, Horizontal };

struct ScrollListLayout {
  ScrollAxis axis = ScrollAxis::Vertical;
  float cellWidth = 100.0f;
  float cellHeight = 100.0f;
  float spacing = 0.0f;       // between lines, along the scroll axis
  float crossSpacing = 0.0f;  // between cells of one line
  int cellsPerLine = 1;       // grid columns (vertical) or rows (horizontal)
  float paddingStart = 0.0f;  // before the first line
  float paddingEnd = 0.0f;    // after the last line
  float paddingCross = 0.0f;  // before the first cell of each line
  float viewportWidth = 0.0f;
  float viewportHeight = 0.0f;
  int extraLines = 0;  // lines kept bound beyond each edge of the view
};

// Where a cell stands, relative to the viewport's start (along) and the content's cross edge.
struct CellPlacement {
  int index = -1;
  float along = 0.0f;  // start of the cell along the scroll axis, from the viewport's start
  float cross = 0.0f;  // start of the cell across, from the content's cross edge
  float width = 0.0f;
  float height = 0.0f;
};

class RecyclingScrollList {
 public:
  using CellId = int;
  struct Callbacks {
    std::function<void(CellId)> create;             // make a new cell object for id `cell`
    std::function<void(CellId, int index)> update;  // the cell now shows item `index`
    std::function<void(CellId)> recycle;            // the cell left the view: park it
    std::function<void(CellId, const CellPlacement&)> place;  // put it here (every refresh)
    std::function<void(float offset)> scrolled;               // the offset changed
  };

  RecyclingScrollList() = default;
  explicit RecyclingScrollList(ScrollListLayout layout, Callbacks callbacks = {});

  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  void SetLayout(const ScrollListLayout& layout);
  const ScrollListLayout& layout() const { return layout_; }

  // Replaces the data's item count and re-binds every visible cell. keepEndEdge keeps the
  // distance between the content's end and the view's end (lists that grow at the start);
  // keepVelocity keeps inertia running. Any smooth scroll stops.
  void ResetItems(int count, bool keepEndEdge = false, bool keepVelocity = false);
  int itemCount() const { return count_; }

  // ---- geometry
  int lineCount() const;
  float pitch() const;  // cell length along the axis plus spacing
  float cellLength() const;
  float viewportLength() const;
  float contentLength() const;
  float maxOffset() const;
  float offset() const { return offset_; }
  // 0 at the start, 1 at the end (0 when the content fits the view).
  float normalizedPosition() const;
  // Start of item `index`'s cell in content space, along and across.
  float CellStart(int index) const;
  float CellCross(int index) const;
  // The offset that puts the point `cellOffset` (0 = start, 1 = end of the cell) of item
  // `index` at the point `viewportOffset` (0 = start, 1 = end) of the view, clamped.
  float OffsetFor(int index, float viewportOffset = 0.0f, float cellOffset = 0.0f) const;
  // Items whose cells overlap the view (extra lines included), as [first, last]; first > last
  // when none.
  struct Range {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
  };
  Range VisibleRange() const;
  CellPlacement Placement(int index) const;

  // ---- scrolling
  // Jumps (clamped); stops gliding and inertia.
  void SetOffset(float offset);
  void SetNormalizedPosition(float position);
  void ScrollTo(int index, float viewportOffset = 0.0f, float cellOffset = 0.0f);
  // Glides to the offset of OffsetFor(index, ...) over `duration` seconds. Refused (false)
  // while another glide runs unless `overrideRunning`. onProgress gets 0..1 each step; onDone
  // runs when the glide arrives (not when it is cut short).
  bool SmoothScrollTo(int index, float duration, float viewportOffset = 0.0f,
                      float cellOffset = 0.0f, std::function<void(float)> onProgress = {},
                      bool overrideRunning = false, std::function<void()> onDone = {});
  bool SmoothScrollToOffset(float target, float duration,
                            std::function<void(float)> onProgress = {},
                            bool overrideRunning = false, std::function<void()> onDone = {});
  bool IsGliding() const { return glide_.active; }
  void StopMovement();

  // ---- dragging (a pointer moving the content)
  // `delta` moves the content by that many units towards later items (positive) or earlier
  // ones; `dt` is the frame time it took, for the release velocity.
  void BeginDrag();
  void Drag(float delta, float dt);
  void EndDrag();
  bool IsDragging() const { return dragging_; }
  float velocity() const { return velocity_; }
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second

  // ---- page snapping: after a drag, glide to the nearest page (or the next one when flung)
  bool snapToPages = false;
  float pageLength = 0.0f;  // 0 = one viewport length
  float snapDuration = 0.25f;
  float flingVelocity = 300.0f;  // units/s above which a release goes to the next page
  // Glides to the page a release at `releaseVelocity` (units/s, positive towards later
  // items) lands on: the nearest, or the next one in the fling's direction when fast.
  bool SnapAfterRelease(float releaseVelocity);
  int pageCount() const;
  int currentPage() const;
  bool ScrollToPage(int page, bool smooth = true);

  // ---- the frame
  // Moves glides and inertia by dt, then refreshes the cells.
  void Update(float dt);
  // Binds, recycles and places cells for the current offset.
  void Refresh();

  // ---- cells
  // The cell that shows `index`, or -1.
  CellId CellOf(int index) const;
  int boundCellCount() const { return static_cast<int>(bound_.size()); }
  int createdCellCount() const { return created_; }

 private:
  struct Bound {
    int index;
    CellId cell;
  };
  struct Glide {
    bool active = false;
    float from = 0.0f, to = 0.0f, duration = 0.0f, elapsed = 0.0f;
    std::function<void(float)> onProgress;
    std::function<void()> onDone;
  };
  float Clamp(float offset) const;
  void Move(float offset);
  float PageLength() const;
  CellId TakeCell();
  void RefreshPass();

  ScrollListLayout layout_;
  Callbacks callbacks_;
  int count_ = 0;
  float offset_ = 0.0f;
  float velocity_ = 0.0f;
  bool dragging_ = false;
  Glide glide_;
  std::vector<Bound> bound_;
  std::vector<CellId> free_;
  int created_ = 0;
  bool refreshing_ = false;
  bool refreshAgain_ = false;
};

}  // namespace engine
