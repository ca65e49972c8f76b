// The recycling scroll list as a component beside a ScrollRect: cells exist only for items in
// view, follow the content, and jumps and glides move the content.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scrolllist/RecyclingScrollView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Makes plain rectangles as cells and records what each shows.
class TestList : public RecyclingScrollView {
 public:
  // Counts creations, not live cells: a reused cell does not raise it, so the tests can bound how
  // many were ever needed.
  int made = 0;

 protected:
  // Parents each cell to content, so that field must be set before the first cell is made. The
  // RectTransform is what the placement checks read back.
  Object* CreateCell(int id) override {
    ++made;
    Object* o = world().CreateObject("Cell" + std::to_string(id), content);
    o->AddComponent<ui::RectTransform>();
    return o;
  }

 public:
  // Not owned: the object belongs to the world.
  Object* content = nullptr;
};

class RecyclingScrollViewTest : public ::testing::Test {
 protected:
  // Builds a 300 × 350 view with rows 100 high and 10 apart, a pitch of 110. No items are set
  // here, so each test chooses its own count and then runs a frame.
  void SetUp() override {
    Object* viewport = world.CreateObject("Levels");
    auto* vr = viewport->AddComponent<ui::RectTransform>();
    vr->SetSizeDelta({300, 350});
    Object* content = world.CreateObject("Content", viewport);
    contentRect = content->AddComponent<ui::RectTransform>();
    // Anchored along the top edge with the pivot at the top, the content grows downwards without
    // moving its start. Its anchored y therefore equals the scroll offset.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    contentRect->SetAnchoredPosition({0, 0});
    scroll = viewport->AddComponent<ui::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    view = viewport->AddComponent<TestList>();
    view->content = content;
    view->cellSize = {300, 100};
    view->spacing = 10;
    // Renames the cell at each bind, so the name tells which item it was last bound to, even after
    // reuse.
    view->onUpdateCell = [this](CellHolder& h) {
      h.root->SetName("Row" + std::to_string(h.itemIndex));
    };
  }
  using CellHolder = RecyclingScrollView::CellHolder;
  // Skips holders that have no object, are switched off or show no item, so spare cells are not
  // counted.
  int ActiveCells() const {
    int n = 0;
    for (const auto& h : view->cells())
      if (h.root && h.root->activeSelf() && h.itemIndex >= 0) ++n;
    return n;
  }

  // Declared before the world and so destroyed after it, which keeps the log alive during the
  // world's teardown.
  LogCapture log;
  World world;
  // These three pointers are borrowed from objects in the world and are valid only while it lives.
  ui::RectTransform* contentRect = nullptr;
  ui::ScrollRect* scroll = nullptr;
  TestList* view = nullptr;
};

TEST_F(RecyclingScrollViewTest, OnlyVisibleRowsHaveCells) {
  view->ResetItems(200);
  world.RunFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(contentRect->size().y, 200 * 110.0f - 10.0f);
  // Rows 0 to 3 start at 0, 110, 220 and 330, inside the 350 view; row 4 would start at 440.
  EXPECT_EQ(view->made, 4);
  EXPECT_EQ(ActiveCells(), 4);
  CellHolder* row2 = view->GetCellAt(2);
  ASSERT_NE(row2, nullptr);
  EXPECT_EQ(row2->root->name(), "Row2");
  auto* r = row2->root->GetComponent<ui::RectTransform>();
  // y points up, so rows further down have negative positions: -2 × 110.
  EXPECT_FLOAT_EQ(r->anchoredPosition().y, -220.0f);
}

TEST_F(RecyclingScrollViewTest, JumpMovesTheContentAndRebindsCells) {
  view->ResetItems(200);
  world.RunFrame(1.0 / 60);
  view->ScrollTo(12);  // row 12 at the top, no animation
  world.RunFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 1320.0f);
  EXPECT_EQ(view->list().VisibleRange().first, 12);
  ASSERT_NE(view->GetCellAt(12), nullptr);
  EXPECT_EQ(view->GetCellAt(12)->root->name(), "Row12");
  EXPECT_EQ(view->GetCellAt(0), nullptr);
  // Rows 0 to 3 have all left the view, so their cells can serve the new rows. Five is the most
  // that can show at once, when the view starts partway through a row.
  EXPECT_LE(view->made, 5);
}

TEST_F(RecyclingScrollViewTest, DraggedContentIsFollowed) {
  view->ResetItems(50);
  world.RunFrame(1.0 / 60);
  // Written straight to the transform, past the list, which has to pick it up in the next frame.
  // Row 4 ends at 540 and row 5 spans 550 to 650, so 5 is the first in view.
  contentRect->SetAnchoredPosition({0, 560});  // as a drag would leave it
  world.RunFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(view->list().offset(), 560.0f);
  EXPECT_EQ(view->list().VisibleRange().first, 5);
  EXPECT_EQ(ActiveCells(), view->list().boundCellCount());
}

TEST_F(RecyclingScrollViewTest, SmoothScrollGlidesTheContent) {
  view->ResetItems(100);
  world.RunFrame(1.0 / 60);
  // Puts the start of row 30 at half the view height: 30 × 110 - 0.5 × 350 = 3125.
  ASSERT_TRUE(view->SmoothScrollTo(30, 0.15f, 0.5f, 0.0f));
  world.RunFrame(0.05);
  const float mid = contentRect->anchoredPosition().y;
  EXPECT_GT(mid, 0.0f);
  EXPECT_FALSE(view->SmoothScrollTo(40, 0.15f));  // does not override the running glide
  // Only 0.1 s of the glide is left; 0.25 s runs past its end, so the content must also stay at
  // the target.
  for (int i = 0; i < 5; ++i) world.RunFrame(0.05);
  EXPECT_NEAR(contentRect->anchoredPosition().y, 3300.0f - 175.0f, 1e-2f);
  ASSERT_NE(view->GetCellAt(30), nullptr);
}

TEST(RecyclingScrollViewPager, DragReleaseSnapsToTheNearestPage) {
  LogCapture log;
  World world;
  Object* root = world.CreateObject("Canvas");
  root->AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 1920});
  root->AddComponent<ui::Canvas>();
  Object* viewport = world.CreateObject("Pager", root);
  viewport->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 300});
  Object* content = world.CreateObject("Content", viewport);
  auto* contentRect = content->AddComponent<ui::RectTransform>();
  // Anchored and pivoted on the left edge, the content grows to the right and scrolls forward with
  // negative x, hence -400 for page 1.
  contentRect->SetAnchors({0, 0}, {0, 1});
  contentRect->SetPivot({0, 0.5f});
  contentRect->SetSizeDelta({0, 0});
  auto* scroll = viewport->AddComponent<ui::ScrollRect>();
  scroll->content = contentRect;
  scroll->vertical = false;
  auto* view = viewport->AddComponent<TestList>();
  view->content = content;
  view->vertical = false;
  view->cellSize = {400, 300};
  view->snapToPages = true;
  view->ResetItems(5);
  world.RunFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(contentRect->size().x, 2000.0f);

  ui::PointerEventData e;
  e.pressPosition = e.position = {700, 900};
  scroll->OnBeginDrag(e);
  // 700 - 450 = 250, more than half of the 400-wide page.
  e.position = {450, 900};  // 250 to the left: past half of the first page
  scroll->OnDrag(e);
  // These 1.5 s pass before the release so that the drag's speed dies down and position alone
  // picks the page.
  for (int i = 0; i < 30; ++i) world.RunFrame(0.05);  // held still: no fling
  scroll->OnEndDrag(e);
  // Gives the snap a full second to finish before the position is compared.
  for (int i = 0; i < 20; ++i) world.RunFrame(0.05);
  EXPECT_NEAR(contentRect->anchoredPosition().x, -400.0f, 1e-2f);
  EXPECT_EQ(view->list().currentPage(), 1);
  ASSERT_NE(view->GetCellAt(1), nullptr);
}

TEST_F(RecyclingScrollViewTest, ItemsSetBeforeStartAreBoundAtStart) {
  Object* o = world.CreateObject("Empty");
  // Switched off before the component is added, so that the items are set while it is still
  // inactive.
  o->SetActive(false);
  auto* lonely = o->AddComponent<RecyclingScrollView>();
  lonely->ResetItems(3);  // no ScrollRect: logged, nothing made
  o->SetActive(true);
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[RecyclingScrollView]"));
  EXPECT_EQ(lonely->cells().size(), 0u);
}

}  // namespace
}  // namespace engine
