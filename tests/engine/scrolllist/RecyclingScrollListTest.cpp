// The recycling scroll list, checked by the numbers it computes: visible ranges, placements,
// cell reuse, jumps, glides, drags with inertia and page snapping.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/scrolllist/RecyclingScrollList.h"

namespace engine {
namespace {

// Records what the list asks of its cells.
struct CellRecorder {
  std::map<int, int> shows;  // cell → index it shows (-1 when recycled)
  std::map<int, CellPlacement> placed;
  int creates = 0, updates = 0, recycles = 0;
  std::vector<float> scrolls;

  RecyclingScrollList::Callbacks Callbacks() {
    RecyclingScrollList::Callbacks c;
    c.create = [this](int) { ++creates; };
    c.update = [this](int cell, int index) {
      ++updates;
      shows[cell] = index;
    };
    c.recycle = [this](int cell) {
      ++recycles;
      shows[cell] = -1;
    };
    c.place = [this](int cell, const CellPlacement& p) { placed[cell] = p; };
    c.scrolled = [this](float o) { scrolls.push_back(o); };
    return c;
  }
  int Showing() const {
    int n = 0;
    for (auto& [cell, index] : shows) n += index >= 0;
    return n;
  }
};

// 100 rows of 100 high with 10 spacing in a 350-high view: pitch 110, content 10990.
ScrollListLayout Rows() {
  ScrollListLayout l;
  l.cellWidth = 300;
  l.cellHeight = 100;
  l.spacing = 10;
  l.viewportWidth = 300;
  l.viewportHeight = 350;
  return l;
}

TEST(RecyclingScrollList, GeometryOfAColumn) {
  RecyclingScrollList list(Rows());
  list.ResetItems(100);
  EXPECT_FLOAT_EQ(list.pitch(), 110.0f);
  EXPECT_FLOAT_EQ(list.contentLength(), 100 * 110.0f - 10.0f);
  EXPECT_FLOAT_EQ(list.maxOffset(), 10990.0f - 350.0f);
  EXPECT_FLOAT_EQ(list.CellStart(7), 770.0f);
  EXPECT_EQ(list.lineCount(), 100);
}

struct RangeCase {
  float offset;
  int first, last;
};

TEST(RecyclingScrollList, VisibleRangeAtOffsets) {
  RecyclingScrollList list(Rows());
  list.ResetItems(100);
  const RangeCase cases[] = {
      {0.0f, 0, 3},        // rows 0..3: row 3 starts at 330 < 350
      {100.0f, 1, 4},      // row 0 ends at 100: out; 440 < 450: row 4 in
      {99.0f, 0, 4},       // one unit of row 0 still shows
      {105.0f, 1, 4},      // the view starts in the gap after row 0
      {10640.0f, 96, 99},  // the end
  };
  for (const auto& c : cases) {
    list.SetOffset(c.offset);
    const auto r = list.VisibleRange();
    EXPECT_EQ(r.first, c.first) << c.offset;
    EXPECT_EQ(r.last, c.last) << c.offset;
  }
}

TEST(RecyclingScrollList, OnlyVisibleCellsExistAndAreReused) {
  CellRecorder rec;
  RecyclingScrollList list(Rows(), rec.Callbacks());
  list.ResetItems(100);
  EXPECT_EQ(rec.creates, 4);
  EXPECT_EQ(rec.Showing(), 4);
  for (int i = 0; i < 300; ++i) {
    list.SetOffset(i * 30.0f);
    EXPECT_LE(list.boundCellCount(), 5);
  }
  EXPECT_LE(rec.creates, 5);  // never more cells than fit in the view at once
  list.SetOffset(1100.0f);    // rows 10..13
  EXPECT_EQ(rec.Showing(), 4);
  for (int index = 10; index <= 13; ++index) {
    const int cell = list.CellOf(index);
    ASSERT_GE(cell, 0) << index;
    EXPECT_EQ(rec.shows[cell], index);
    EXPECT_FLOAT_EQ(rec.placed[cell].along, index * 110.0f - 1100.0f);
  }
  EXPECT_EQ(list.CellOf(9), -1);
}

TEST(RecyclingScrollList, GridPlacesCellsInLines) {
  ScrollListLayout l = Rows();
  l.cellsPerLine = 3;
  l.cellWidth = 90;
  l.crossSpacing = 15;
  l.paddingCross = 5;
  l.paddingStart = 20;
  RecyclingScrollList list(l);
  list.ResetItems(10);  // 4 lines, the last one holds only item 9
  EXPECT_EQ(list.lineCount(), 4);
  EXPECT_FLOAT_EQ(list.contentLength(), 20 + 4 * 110 - 10);
  const CellPlacement p = list.Placement(5);
  EXPECT_FLOAT_EQ(p.along, 20 + 110);
  EXPECT_FLOAT_EQ(p.cross, 5 + 2 * (90 + 15));
  const auto r = list.VisibleRange();  // lines 0..2 in 350 (line 3 starts at 350)
  EXPECT_EQ(r.first, 0);
  EXPECT_EQ(r.last, 8);
  list.SetOffset(100.0f);
  EXPECT_EQ(list.VisibleRange().last, 9);  // clipped to the item count
}

TEST(RecyclingScrollList, HorizontalUsesWidths) {
  ScrollListLayout l;
  l.axis = ScrollAxis::Horizontal;
  l.cellWidth = 200;
  l.cellHeight = 50;
  l.viewportWidth = 500;
  l.viewportHeight = 50;
  RecyclingScrollList list(l);
  list.ResetItems(5);
  EXPECT_FLOAT_EQ(list.contentLength(), 1000.0f);
  EXPECT_FLOAT_EQ(list.maxOffset(), 500.0f);
  EXPECT_EQ(list.VisibleRange().last, 2);
}

TEST(RecyclingScrollList, JumpToAnIndex) {
  RecyclingScrollList list(Rows());
  list.ResetItems(200);
  list.ScrollTo(12);  // row 12 at the start
  EXPECT_FLOAT_EQ(list.offset(), 1320.0f);
  EXPECT_EQ(list.VisibleRange().first, 12);
  list.ScrollTo(20, 0.5f, 0.0f);  // the start of row 20 in the middle of the view
  EXPECT_FLOAT_EQ(list.offset(), 2200.0f - 175.0f);
  list.ScrollTo(199);  // clamped: the end of the content
  EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
  list.ScrollTo(-4);
  EXPECT_FLOAT_EQ(list.offset(), 0.0f);
}

TEST(RecyclingScrollList, ContentSmallerThanTheViewDoesNotScroll) {
  RecyclingScrollList list(Rows());
  list.ResetItems(2);
  list.SetOffset(500.0f);
  EXPECT_FLOAT_EQ(list.offset(), 0.0f);
  EXPECT_FLOAT_EQ(list.normalizedPosition(), 0.0f);
  EXPECT_EQ(list.pageCount(), 1);
  list.ResetItems(0);
  EXPECT_TRUE(list.VisibleRange().empty());
  EXPECT_EQ(list.boundCellCount(), 0);
  EXPECT_FALSE(list.SmoothScrollTo(3, 1.0f));
}

TEST(RecyclingScrollList, SmoothScrollArrivesAtTheTarget) {
  CellRecorder rec;
  RecyclingScrollList list(Rows(), rec.Callbacks());
  list.ResetItems(100);
  std::vector<float> progress;
  bool done = false;
  ASSERT_TRUE(list.SmoothScrollTo(
      30, 0.15f, 0.5f, 0.0f, [&](float p) { progress.push_back(p); }, false, [&] { done = true; }));
  const float target = 3300.0f - 175.0f;
  list.Update(0.05f);
  EXPECT_GT(list.offset(), 0.0f);
  EXPECT_LT(list.offset(), target);
  // A second request does not override the running glide.
  EXPECT_FALSE(list.SmoothScrollTo(50, 0.15f));
  list.Update(0.05f);
  list.Update(0.05f);
  EXPECT_FLOAT_EQ(list.offset(), target);
  EXPECT_TRUE(done);
  EXPECT_FALSE(list.IsGliding());
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(list.CellOf(30) >= 0, true);
  // With override a new glide replaces a running one.
  EXPECT_TRUE(list.SmoothScrollTo(0, 1.0f));
  list.Update(0.1f);
  EXPECT_TRUE(list.SmoothScrollTo(10, 0.1f, 0.0f, 0.0f, {}, true));
  list.Update(0.1f);
  EXPECT_FLOAT_EQ(list.offset(), 1100.0f);
}

TEST(RecyclingScrollList, DragThenInertiaDecaysAndStops) {
  RecyclingScrollList list(Rows());
  list.ResetItems(100);
  list.BeginDrag();
  for (int i = 0; i < 5; ++i) list.Drag(20.0f, 0.02f);  // 1000 units/s
  EXPECT_FLOAT_EQ(list.offset(), 100.0f);
  EXPECT_NEAR(list.velocity(), 1000.0f, 1e-2f);
  list.EndDrag();
  list.Update(0.1f);
  const float afterOne = list.offset();
  EXPECT_GT(afterOne, 100.0f);
  for (int i = 0; i < 200; ++i) list.Update(0.1f);
  EXPECT_FLOAT_EQ(list.velocity(), 0.0f);
  // Travel after release is bounded by v / ln(1 / rate) ≈ 500 for a rate of 0.135.
  EXPECT_LT(list.offset(), 100.0f + 520.0f);
  EXPECT_GT(list.offset(), 100.0f + 300.0f);
}

TEST(RecyclingScrollList, DragStopsAtTheEdges) {
  RecyclingScrollList list(Rows());
  list.ResetItems(10);
  list.Drag(-50.0f, 0.016f);
  EXPECT_FLOAT_EQ(list.offset(), 0.0f);
  list.Drag(5000.0f, 0.016f);
  EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
  list.EndDrag();
  list.Update(0.1f);
  EXPECT_FLOAT_EQ(list.velocity(), 0.0f);  // nowhere to go: inertia ends
}

struct SnapCase {
  float dragTo;
  float velocityPerFrame;  // drag delta of the last frames, 0.02 s each
  int page;
};

TEST(RecyclingScrollList, PageSnappingAfterADrag) {
  ScrollListLayout l;
  l.axis = ScrollAxis::Horizontal;
  l.cellWidth = 400;
  l.cellHeight = 300;
  l.viewportWidth = 400;
  l.viewportHeight = 300;
  const SnapCase cases[] = {
      {150.0f, 0.0f, 0},     // slow, less than half: back to page 0
      {250.0f, 0.0f, 1},     // slow, past half: page 1
      {100.0f, 10.0f, 1},    // flung forward (500/s): next page
      {1150.0f, -10.0f, 2},  // flung back from inside page 2: its start
      {1200.0f, -10.0f, 2},  // flung back from the start of page 3: page 2
  };
  for (const auto& c : cases) {
    RecyclingScrollList list(l);
    list.ResetItems(5);
    list.snapToPages = true;
    EXPECT_EQ(list.pageCount(), 5);
    list.BeginDrag();
    list.Drag(c.dragTo - c.velocityPerFrame, 100.0f);  // slow approach
    if (c.velocityPerFrame != 0.0f) {
      list.Drag(c.velocityPerFrame, 0.02f);
      list.Drag(0.0f, 0.0f);
    } else {
      list.Drag(0.0f, 1.0f);
    }
    list.EndDrag();
    for (int i = 0; i < 10; ++i) list.Update(0.05f);
    EXPECT_FLOAT_EQ(list.offset(), c.page * 400.0f) << c.dragTo;
    EXPECT_EQ(list.currentPage(), c.page) << c.dragTo;
  }
}

TEST(RecyclingScrollList, ResetItemsRebindsAndCanKeepTheEndEdge) {
  CellRecorder rec;
  RecyclingScrollList list(Rows(), rec.Callbacks());
  list.ResetItems(50);
  list.SetOffset(1000.0f);
  const int updates = rec.updates;
  list.ResetItems(50);  // same count, new data: every visible cell is bound again
  EXPECT_EQ(rec.updates, updates + list.boundCellCount());
  list.ResetItems(60, /*keepEndEdge=*/true);
  EXPECT_FLOAT_EQ(list.offset(), 1000.0f + 10 * 110.0f);
  list.ResetItems(5);  // the offset is clamped to the shorter content
  EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
  EXPECT_EQ(rec.Showing(), list.boundCellCount());
}

TEST(RecyclingScrollList, CallbacksMayScrollTheListWhileItRefreshes) {
  RecyclingScrollList list(Rows());
  int updates = 0;
  RecyclingScrollList::Callbacks c;
  c.update = [&](int, int index) {
    ++updates;
    if (index == 3) list.SetOffset(2000.0f);  // re-entrant: handled in another pass
  };
  list.SetCallbacks(c);
  list.ResetItems(100);
  EXPECT_FLOAT_EQ(list.offset(), 2000.0f);
  const auto r = list.VisibleRange();
  for (int i = r.first; i <= r.last; ++i) EXPECT_GE(list.CellOf(i), 0);
  EXPECT_EQ(list.boundCellCount(), r.last - r.first + 1);
}

TEST(RecyclingScrollList, ExtraLinesKeepNeighboursBound) {
  ScrollListLayout l = Rows();
  l.extraLines = 1;
  RecyclingScrollList list(l);
  list.ResetItems(100);
  list.SetOffset(1100.0f);
  EXPECT_EQ(list.VisibleRange().first, 9);
  EXPECT_EQ(list.VisibleRange().last, 14);
}

}  // namespace
}  // namespace engine
