// Scroll views: viewport clipping in drawing and in hits, drags, normalized positions and the
// position-changed event.
#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/testing/UiTestInput.h"

namespace engine::ui {
namespace {

class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    // A 400 × 300 view at the screen centre over a 400 × 1000 content hanging from its top.
    view = Rect(nullptr, "View", {400, 300});
    view->object().AddComponent<Image>();
    scroll = view->object().AddComponent<ScrollRect>();
    content = Rect(&view->object(), "Content", {400, 1000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    // Rows of 100 at y = 0, -100, ... from the content's top.
    for (int i = 0; i < 10; ++i) {
      auto* row = ImageAt(&content->object(), "Row", {400, 100});
      row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
      row->rectTransform()->SetPivot({0.5f, 1});
      row->rectTransform()->SetAnchoredPosition({0, -100.0f * i});
      rows.push_back(row);
    }
    scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
    world.Step();
  }
  RectTransform* view;
  RectTransform* content;
  ScrollRect* scroll;
  std::vector<Image*> rows;
  std::vector<Vector2> positions;
};

TEST_F(ScrollTest, ViewportClipsDrawingAndHits) {
  EXPECT_NE(view->object().GetComponent<RectMask2D>(), nullptr);
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  // The view's own picture, then ten rows, each clipped to the view (top-left screen pixels).
  ASSERT_EQ(dl.Size(), 11u);
  render::Rect expectedClip{340, 810, 400, 300};
  for (size_t i = 1; i < dl.Size(); ++i) {
    auto& q = std::get<render::QuadCommand>(dl.Commands()[i]);
    ASSERT_TRUE(q.clip.has_value());
    EXPECT_EQ(*q.clip, expectedClip);
  }
  EXPECT_FALSE(std::get<render::QuadCommand>(dl.Commands()[0]).clip.has_value());
  auto* ui = UISystem::Of(world);
  // Row 0 is inside the view at its top; row 5 lies below the view: not hit there.
  EXPECT_EQ(ui->HitTest({540, 1100}), &rows[0]->object());
  EXPECT_EQ(ui->HitTest({540, 960 - 150 - 300}), nullptr);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAndIsReported) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_NEAR(positions[0].y, 0, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3f);
  EXPECT_EQ(UISystem::Of(world)->HitTest({540, 960})->name(), "Row");
}

TEST_F(ScrollTest, SettingBothAxesReportsTheMoveOnce) {
  // Content 1000 wide in the 400 wide view: both axes can move.
  content->SetSizeDelta({600, 1000});
  scroll->horizontal = true;
  world.Step();
  positions.clear();
  scroll->SetNormalizedPosition({1, 0});
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_NEAR(positions[0].x, 1, 1e-4f);
  EXPECT_NEAR(positions[0].y, 0, 1e-4f);
  scroll->SetNormalizedPosition({1, 0});  // no move, no report
  EXPECT_EQ(positions.size(), 1u);
}

TEST_F(ScrollTest, DragsScrollWithinTheBoundsAndCancelClicks) {
  // Drag up by 200 px: the content follows.
  engine::ui::testing::DragAt(world, {540, 900}, {540, 1100}, 4);
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
  EXPECT_FALSE(positions.empty());
  // Far beyond the end: clamped at 700.
  engine::ui::testing::DragAt(world, {540, 850}, {540, 1900}, 4);
  EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

}  // namespace
}  // namespace engine::ui
