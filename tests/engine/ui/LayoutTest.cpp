// Rect transform layout by the numbers: anchors, pivots, nesting, resizes and notices.
#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {
namespace {

TEST_F(UiTest, RootCanvasCoversTheScreenInPixels) {
  auto* rt = canvasObject->GetComponent<RectTransform>();
  // The canvas pivot is its centre, so the rect starts at minus half the size while the position
  // is half the screen.
  EXPECT_EQ(rt->rect(), (engine::Rect{-540, -960, 1080, 1920}));
  EXPECT_EQ(canvasObject->position(), (Vector3{540, 960, 0}));
}

TEST_F(UiTest, AnchorsAndPivotPlaceTheRectangle) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, pos;
    engine::Rect rect;  // expected local rect
    Vector2 local;      // expected local position
  };
  // Parent: the 1080 × 1920 canvas, pivot in its centre.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
      {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {0, 0, 200, 100}, {-530, -940}},
      {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {-200, -100, 200, 100}, {530, 940}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {0, 0}, {-520, -930, 1040, 1860}, {0, 0}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, -5}, {-540, -150, 1080, 150}, {0, 955}},
  };
  // An offset counts from the anchor point in the parent. Row 2: the bottom-left corner (-540,
  // -960) plus (10, 20) gives (-530, -940). Row 4: the anchors span the canvas, so the size delta
  // is added to its size, 1080 - 40 = 1040 and 1920 - 60 = 1860. Row 5: the pivot is on the top
  // edge, so the rect reaches down to y = -150 and the position is 960 - 5 = 955.
  for (const Case& c : cases) {
    Object* o = world.CreateObject("R", canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetPivot(c.pivot);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.pos);
    EXPECT_EQ(rt->rect(), c.rect);
    EXPECT_EQ(o->localPosition(), (Vector3{c.local.x, c.local.y, 0}));
    EXPECT_EQ(rt->anchoredPosition(), c.pos);
  }
}

TEST_F(UiTest, NestedRectanglesFollowTheirParentsResize) {
  auto* panel = Rect(nullptr, "Panel", {900, 1100});
  auto* child = Rect(&panel->object(), "Corner", {100, 80}, {-20, -30}, {1, 1});
  child->SetPivot({1, 1});
  child->SetAnchoredPosition({-20, -30});
  // The panel's top-right corner is (450, 550); less (20, 30) that is (430, 520). At 500 × 300 the
  // corner is (250, 150), hence the (230, 120) below.
  EXPECT_EQ(child->object().localPosition(), (Vector3{430, 520, 0}));
  auto* fill = Rect(&panel->object(), "Fill", {0, 0});
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({-50, -50});
  EXPECT_EQ(fill->size(), (Vector2{850, 1050}));

  panel->SetSizeDelta({500, 300});
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-20, -30}));
  EXPECT_EQ(child->object().localPosition(), (Vector3{230, 120, 0}));
  EXPECT_EQ(fill->size(), (Vector2{450, 250}));
  auto corners = child->GetWorldCorners();
  // Corner 2 coincides with the child's pivot, so it is the child's local position added to the
  // panel's centre on the screen.
  EXPECT_EQ(corners[2], (Vector3{540 + 230, 960 + 120, 0}));  // top-right in screen pixels
}

TEST_F(UiTest, LocalPositionMovesAreReadAsAnchoredPosition) {
  auto* rt = Rect(nullptr, "A", {100, 100}, {0, 0}, {0, 0});
  rt->object().SetLocalPosition({-500, -900, 0});
  // The anchor is the canvas corner (-540, -960): -500 + 540 = 40 and -900 + 960 = 60.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(rt->sizeDelta(), (Vector2{300, 100}));
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  // Stretched anchors already supply the canvas width of 1080, so a width of 300 needs a delta of
  // -780.
  EXPECT_EQ(rt->sizeDelta().x, 300 - 1080);
  EXPECT_EQ(rt->rect().width, 300);
}

struct SizeListener : UIBehaviour {
  int calls = 0;
  Vector2 seen;
  void OnRectTransformDimensionsChange() override {
    ++calls;
    // Read inside the notice, so a call made before the new size is in place would record the old
    // one.
    seen = rectTransform()->size();
  }
};

TEST_F(UiTest, SizeChangesAreNoticedOnceAndAfterPropagation) {
  auto* parent = Rect(nullptr, "P", {400, 400});
  auto* child = Rect(&parent->object(), "C", {0, 0});
  child->SetAnchors({0, 0}, {1, 1});
  // The listeners join after the set-up, so its size changes are not in the counts.
  auto* l = child->object().AddComponent<SizeListener>();
  auto* lp = parent->object().AddComponent<SizeListener>();
  parent->SetSizeDelta({600, 200});
  EXPECT_EQ(l->calls, 1);
  EXPECT_EQ(l->seen, (Vector2{600, 200}));
  EXPECT_EQ(lp->calls, 1);
  parent->SetAnchoredPosition({10, 10});  // a move is no size change
  parent->SetSizeDelta({600, 200});
  EXPECT_EQ(l->calls, 1);
}

TEST_F(UiTest, ScreenResizeRefitsTheCanvasAndItsChildren) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 0;
  auto* bar = Rect(nullptr, "Bar", {0, 100}, {0, 0}, {0, 1});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetAnchoredPosition({0, 0});
  world.screen().SetSize(540, 1200);
  world.Step();
  // Width matched: scale 0.5, canvas 1080 × 2400 units.
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.5f);
  EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->size(), (Vector2{1080, 2400}));
  EXPECT_EQ(bar->size(), (Vector2{1080, 100}));
  // World corners are screen pixels: the canvas top, 2400 units up, times 0.5 is 1200.
  EXPECT_EQ(bar->GetWorldCorners()[1], (Vector3{0, 1200, 0}));  // top-left at the screen top
}

TEST(CanvasScalerTest, MatchesWidthHeightOrBetween) {
  // Used without an object or a world, so ScaleFactorFor has to work from the component's fields
  // and its arguments alone.
  CanvasScaler s;
  struct Case {
    float match, w, h, expected;
  };
  const Case cases[] = {{0, 540, 960, 0.5f},
                        {1, 1080, 3840, 2.0f},
                        {0, 1080, 2400, 1.0f},
                        {1, 1080, 2400, 1.25f},
                        {0.5f, 2160, 960, 1.0f}};
  // The numbers fit a reference of 1080 × 1920: 2400 / 1920 = 1.25. In the last row the ratios are
  // 2 and 0.5, and halfway between them gives 1, their geometric mean; a plain average would be
  // 1.25.
  for (const Case& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFactorFor(c.w, c.h), c.expected, 1e-5f)
        << c.match << " " << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace engine::ui
