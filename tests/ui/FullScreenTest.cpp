// Full-screen stretching over the fitted game area, each side to the game area's edge or,
// when its flag is off, to the safe area's edge.
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "ui/FullScreen.h"
#include "ui/fit/ScreenFit.h"

namespace uitest {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// Builds a canvas with a screen fit inside it, fits it to a chosen screen size and safe rectangle,
// and checks where the edges of a stretched layer end up. The fit object stays inactive while its
// references are filled in, and Fit() wakes it. Layer() treats the layer the same way and has to
// follow Fit(), so that there are fitted areas to stretch over. The last two tests take away the
// fit or the parent and expect the size to stay as it was.
class FullScreenTest : public ::testing::Test {
 protected:
  FullScreenTest() {
    engine::ui::UISystem::Install(world, {});
    engine::Object* canvasObject = world.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1080, 1920};
    fitObject = world.CreateObject("Fit", canvasObject);
    auto* rt = fitObject->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    fitObject->SetActive(false);
    fit = fitObject->AddComponent<UI::ScreenFit>();
    fit->Canvas = canvas;
    fit->GameArea = Rect(fitObject, "GameArea");
    // The safe area is a child of the game area, as the layers are, so their anchored positions
    // share one coordinate space and can be compared directly.
    fit->SafeArea = Rect(&fit->GameArea->object(), "SafeArea");
    for (auto* edge : {&fit->TopEdge, &fit->BottomEdge, &fit->LeftEdge, &fit->RightEdge})
      *edge = Rect(fitObject, "Edge");
  }
  RectTransform* Rect(engine::Object* parent, const char* name) {
    engine::Object* o = world.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // The areas start at 1080 x 1920, so the height of 2338.56 expected below has to come from the
    // fit.
    rt->SetSizeDelta({1080, 1920});
    return rt;
  }
  void Fit(int w, int h, engine::Rect safe) {
    world.screen().SetSize(w, h, safe);
    fitObject->SetActive(true);
    world.Steps(2);
    ASSERT_TRUE(fit->fited);
  }
  // A stretched layer inside the game area, with its flags set before it is enabled.
  UI::FullScreen* Layer(bool top, bool bottom, bool left, bool right) {
    engine::Object* o = world.CreateObject("Layer", &fit->GameArea->object());
    o->AddComponent<RectTransform>();
    o->SetActive(false);
    auto* f = o->AddComponent<UI::FullScreen>();
    f->ExtendToTop = top;
    f->ExtendToBottom = bottom;
    f->ExtendToLeft = left;
    f->ExtendToRight = right;
    o->SetActive(true);
    return f;
  }
  // Takes the anchored position as the rectangle's centre, so it holds only for centred anchors
  // and pivot. The size leaves out the object's own scale, hence the extra factor: 1000 x 2000 at
  // (0, -50) with scale 0.5 gives x -250, y -550, 500 x 1000, so yMax is 450.
  static engine::Rect Edges(const RectTransform& r, Vector2 scale = {1, 1}) {
    const Vector2 c = r.anchoredPosition();
    const Vector2 s{r.size().x * scale.x, r.size().y * scale.y};
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
  }

  engine::testing::World world;
  engine::Object* fitObject = nullptr;
  UI::ScreenFit* fit = nullptr;
};

TEST_F(FullScreenTest, WithEveryFlagOnItCoversExactlyTheGameArea) {
  Fit(1080, 2400, {0, 0, 1080, 2400});
  auto* layer = Layer(true, true, true, true)->GetComponent<RectTransform>();
  EXPECT_NEAR(layer->size().x, 1080, 1e-2f);
  // Less than the screen's 2400: a layer stretched over the whole screen would fail here.
  EXPECT_NEAR(layer->size().y, 2338.56f, 1e-2f);
  EXPECT_NEAR(layer->anchoredPosition().x, 0, 1e-3f);
  EXPECT_NEAR(layer->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(FullScreenTest, WithTheTopFlagOffItsTopStopsAtTheSafeAreaOnANotchedPhone) {
  Fit(1080, 2400, {0, 0, 1080, 2300});  // a 100 px notch inset at the top
  auto* safe = fit->SafeArea.Get();
  const Vector2 safeScale{safe->object().localScale().x, safe->object().localScale().y};
  const engine::Rect safeEdges = Edges(*safe, safeScale);
  const engine::Rect game = fit->GameArea->rect();
  // Without a gap between the two tops, stopping at either would look the same and the top check
  // would prove nothing.
  ASSERT_LT(safeEdges.yMax(), game.yMax());
  const engine::Rect got = Edges(*Layer(false, true, true, true)->GetComponent<RectTransform>());
  EXPECT_NEAR(got.yMax(), safeEdges.yMax(), 1e-2f);
  EXPECT_NEAR(got.yMin(), game.yMin(), 1e-2f);
  EXPECT_NEAR(got.xMin(), game.xMin(), 1e-2f);
  EXPECT_NEAR(got.xMax(), game.xMax(), 1e-2f);
}

// A layer with nothing to stretch over keeps its size, whichever part is missing.
TEST_F(FullScreenTest, WithoutAFitNothingMoves) {
  ASSERT_EQ(UI::ScreenFit::Ins(), nullptr);  // the fit never woke
  engine::Object* o = world.CreateObject("Layer", &fit->GameArea->object());
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta({10, 20});
  o->AddComponent<UI::FullScreen>();
  EXPECT_EQ(rt->sizeDelta(), Vector2(10, 20));
}

TEST_F(FullScreenTest, WithoutAParentNothingMoves) {
  Fit(1080, 2400, {0, 0, 1080, 2400});
  // The fit is awake here, which leaves the missing parent as the reason for not stretching.
  ASSERT_EQ(UI::ScreenFit::Ins(), fit);
  engine::Object* o = world.CreateObject("Alone");
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta({10, 20});
  o->AddComponent<UI::FullScreen>();
  EXPECT_EQ(rt->sizeDelta(), Vector2(10, 20));
}

}  // namespace
}  // namespace uitest
