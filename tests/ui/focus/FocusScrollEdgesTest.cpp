// How far a scroll view's content moves to show a focused item: aligned to the window's edge it
// overflows, left before right and top before bottom, nothing when it already shows, and the
// fix rectangle between content and items taken into account.
#include "FocusFixture.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusScrollView.h"

namespace focustest {
namespace {

using QPlugin::Focus::FocusScrollViewFix;
using QPlugin::Focus::FocusScrollViewItem;

struct EdgeCase {
  const char* what;
  bool horizontal;
  engine::Vector2 itemPos;
  engine::Vector2 itemSize;
  engine::Vector2 fixPos;  // the fix rectangle's position (size 0, pivot at its centre)
  float offsetX, offsetY;
};

class Edges : public FocusTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Edges, Table) {
  const EdgeCase& c = GetParam();
  auto* root = Root("Page");
  engine::Object* viewObject = world.CreateObject("View", &root->object());
  viewObject->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({400, 300});
  auto* view = viewObject->AddComponent<engine::ui::ScrollRect>();
  auto* content =
      world.CreateObject("Content", viewObject)->AddComponent<engine::ui::RectTransform>();
  content->SetSizeDelta({4000, 4000});
  view->content = content;
  view->horizontal = c.horizontal;
  view->vertical = !c.horizontal;
  auto* fixRect =
      world.CreateObject("Fix", &content->object())->AddComponent<engine::ui::RectTransform>();
  fixRect->SetSizeDelta({0, 0});
  fixRect->SetAnchoredPosition(c.fixPos);
  fixRect->object().AddComponent<FocusScrollViewFix>();
  auto* rect =
      world.CreateObject("Item", &fixRect->object())->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta(c.itemSize);
  rect->SetAnchoredPosition(c.itemPos);
  auto* item = rect->object().AddComponent<FocusScrollViewItem>();
  world.Step();
  item->UpdatePos();
  EXPECT_FLOAT_EQ(item->offsetX, c.offsetX) << c.what;
  EXPECT_FLOAT_EQ(item->offsetY, c.offsetY) << c.what;
  EXPECT_TRUE(item->IsCanMove()) << c.what;
  engine::Vector3 target =
      content->object().localPosition() + engine::Vector3{c.offsetX, c.offsetY, 0};
  EXPECT_FLOAT_EQ(item->targetPos.x, target.x);
  EXPECT_FLOAT_EQ(item->targetPos.y, target.y);
}

// The window is 400 × 300 around the content's origin: x from -200 to 200, y from -150 to 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, Edges,
    ::testing::Values(
        EdgeCase{"inside: no shift", true, {0, 0}, {100, 100}, {}, 0, 0},
        EdgeCase{"over the right edge: aligned to it", true, {300, 0}, {100, 100}, {}, -150, 0},
        EdgeCase{"over the left edge: aligned to it", true, {-300, 0}, {100, 100}, {}, 150, 0},
        EdgeCase{
            "wider than the window: its left edge is shown", true, {0, 0}, {600, 100}, {}, 100, 0},
        EdgeCase{"the fix's left edge moves the item", true, {0, 0}, {100, 100}, {250, 0}, -100, 0},
        EdgeCase{"vertical, below the bottom", false, {0, -300}, {100, 100}, {}, 0, 200},
        EdgeCase{"vertical, above the top", false, {0, 300}, {100, 100}, {}, 0, -200},
        EdgeCase{
            "taller than the window: the top test wins", false, {0, 0}, {100, 500}, {}, 0, -100}));

}  // namespace
}  // namespace focustest
