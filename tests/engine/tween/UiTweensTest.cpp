// UI shortcuts on real UI model components, driven by a World's frame.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Starts UI tweens on live components and checks the values they have reached after a known number
// of frames. Rect supplies a component to animate, the test starts a tween on it, and Frames then
// advances the world by 0.1 s a frame unless told otherwise, so progress is frames times 0.1 over
// the duration. The tweens member is built from world and must stay declared after it, since
// members are built in order and destroyed in reverse.
class UiTweensTest : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
  ui::RectTransform* Rect(const char* name) {
    return world.CreateObject(name)->AddComponent<ui::RectTransform>();
  }
  LogCapture log;
  World world;
  WorldTweens tweens{world};
};

TEST_F(UiTweensTest, AnchoredPositionAndSize) {
  ui::RectTransform* r = Rect("Panel");
  r->SetAnchoredPosition({0, -100});
  tweens::AnchorMoveY(r, 0.0f, 0.3f).SetEase(Ease::OutCubic);
  tweens::SizeDelta(r, {300, 0}, 0.3f).SetEase(Ease::Linear);
  Frames(1);
  // Out-cubic at a third: 1 − (2/3)³ of the way.
  EXPECT_NEAR(r->anchoredPosition().y, -100.0f + 100.0f * (1.0f - 8.0f / 27.0f), 1e-3f);
  // The width starts from 100, which the rectangle has without a size being set; a third of the
  // way to 300 adds 200/3.
  EXPECT_NEAR(r->sizeDelta().x, 100.0f + 200.0f / 3.0f, 1e-3f);
  Frames(2);
  EXPECT_NEAR(r->anchoredPosition().y, 0.0f, 1e-4f);
  EXPECT_EQ(r->sizeDelta(), (Vector2{300, 0}));
}

TEST_F(UiTweensTest, GroupAlphaFadeAndKillByGroup) {
  auto* group = world.CreateObject("Tip")->AddComponent<ui::CanvasGroup>();
  group->SetAlpha(0.0f);
  tweens::Fade(group, 1.0f, 0.2f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
  EXPECT_TRUE(tweens::IsTweening(group));
  // The result is the number of tweens ended. A plain kill leaves the value where it was, so alpha
  // stays at the halfway 0.5 through the frames that follow.
  EXPECT_EQ(tweens::KillTweens(group), 1);
  Frames(2);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
}

TEST_F(UiTweensTest, GraphicColourAlphaAndFill) {
  Object* o = world.CreateObject("Icon");
  o->AddComponent<ui::RectTransform>();
  auto* image = o->AddComponent<ui::Image>();
  image->SetColor(Color(1, 1, 1, 1));
  image->SetFillAmount(1.0f);
  tweens::Fade(image, 0.1f, 0.3f).SetEase(Ease::Linear);
  tweens::FillAmount(image, 0.5f, 0.1f).SetEase(Ease::Linear);
  Frames(3);
  EXPECT_NEAR(image->color().a, 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(image->color().r, 1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // A new tween starts from the current colour, not the original: halfway, green is (1 + 0.5) / 2
  // = 0.75 and alpha (0.1 + 1) / 2 = 0.55.
  tweens::ColorTo(image, Color(0, 0.5f, 1, 1), 0.2f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_NEAR(image->color().g, 0.75f, 1e-5f);
  EXPECT_NEAR(image->color().a, 0.55f, 1e-5f);
}

TEST_F(UiTweensTest, SecondShakeCutsTheFirstAndSnapsHome) {
  ui::RectTransform* r = Rect("Button");
  TweenHandle running;
  int resets = 0;
  auto click = [&] {
    // This must come before the new shake starts: completing the old one puts the rectangle back
    // at the origin, so the new shake does not take a displaced position as its home.
    if (running.IsActive()) running.Kill(true);  // its end action runs now
    running = tweens::ShakeAnchorPos(r, 0.5f, 20.0f, 10, 90.0f, true).OnComplete([&] {
      ++resets;
      r->SetAnchoredPosition({0, 0});
    });
  };
  click();
  Frames(2);
  EXPECT_NE(r->anchoredPosition(), (Vector2{0, 0}));
  click();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(r->anchoredPosition(), (Vector2{0, 0}));
  // 0.6 s outlasts the 0.5 s shake, so the second end action runs by itself.
  Frames(6);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(r->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UiTweensTest, KeyframeCurveAsEase) {
  ui::RectTransform* r = Rect("Floor");
  ui::AnimationCurve curve;
  curve.AddKey(0.0f, 0.0f);
  curve.AddKey(0.5f, 0.9f);
  curve.AddKey(1.0f, 1.0f);
  tweens::AnchorMoveX(r, 100.0f, 1.0f).SetEase(tweens::CurveEase(curve));
  Frames(5);
  // Compared with the curve's own value at 0.5, not with the key's 0.9, so the test is about the
  // ease following the curve.
  EXPECT_NEAR(r->anchoredPosition().x, 100.0f * curve.Evaluate(0.5f), 1e-3f);
  Frames(5);
  EXPECT_NEAR(r->anchoredPosition().x, 100.0f, 1e-3f);
}

TEST_F(UiTweensTest, DestroyedComponentEndsSilently) {
  ui::RectTransform* r = Rect("Cell");
  bool done = false;
  tweens::AnchorMove(r, {50, 50}, 1.0f).OnComplete([&] { done = true; });
  Frames(2);
  // The component goes while its object stays. The ten frames after it pass the tween's full
  // second, so a completion that still ran would be seen.
  world.Destroy(r->object().GetComponent<ui::RectTransform>());
  Frames(10);
  EXPECT_FALSE(done);
  EXPECT_FALSE(world.HasPendingFiniteWork());
  // The cast gives the null pointer a type to choose Fade by; a null target yields an inactive
  // handle.
  EXPECT_FALSE(tweens::Fade(static_cast<ui::CanvasGroup*>(nullptr), 1.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
