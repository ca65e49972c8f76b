// Show effects and tweens, stepped on the harness clock: from/to tweens, the dialog slide,
// page-show replays, fades, the tab slide-in and the click shake.
#include <string>

#include "UiFxFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ReversibleTween.h"
#include "engine/tween/TweenDriver.h"
#include "ui/tween/ClickToShake.h"
#include "ui/tween/DialogTween.h"
#include "ui/tween/DoPosition.h"
#include "ui/tween/DoScale.h"
#include "ui/tween/ScreenFade.h"
#include "ui/tween/TabTween.h"
#include "ui/tween/TweenOnUIShow.h"
#include "ui/tween/UIFadeIn.h"

namespace uifx_test {
namespace {

using engine::Vector3;

// Fixture for effects that read their fields on waking: Make hands back a sleeping component, the
// test fills it in and activates the object, then moves the clock by hand.
class Effects : public UiFx {
 protected:
  // A component on an inactive object, woken once its fields are set (as a template does).
  template <typename T>
  T* Make(const char* name = "Node", engine::Object* parent = nullptr) {
    // The object is switched off before the component is added. Added to an active object, the
    // component could wake with its default fields, before the test has set them.
    engine::Object* o = world.CreateObject(name, parent);
    o->SetActive(false);
    return o->AddComponent<T>();
  }
  // Converts seconds to whole steps of 0.1 s. Adding 0.5 rounds to the nearest step, so a product
  // just under a whole number does not lose one: 2.2 gives 22 steps.
  void Seconds(double s) { world.Steps(static_cast<int>(s * 10 + 0.5), 0.1); }
};

TEST_F(Effects, DoPositionRunsFromToAndThenDisablesItself) {
  auto* d = Make<DoPosition>();
  d->from = {-100, 0, 0};
  d->to = {100, 50, 0};
  d->object().SetActive(true);
  world.Step(0.1);  // starts: the value jumps to `from`, and the tween runs in the same frame
  // With the first step this makes 0.5 s of the default one-second run, so x is midway between
  // -100 and 100, at 0.
  Seconds(0.4);
  EXPECT_NEAR(d->object().localPosition().x, 0, 1e-3f);  // linear, half way
  EXPECT_TRUE(d->enabled());
  // Now 1.1 s have passed, one step beyond the end, so the exact target and the disabled state can
  // be checked.
  Seconds(0.6);
  EXPECT_EQ(d->object().localPosition(), (Vector3{100, 50, 0}));
  EXPECT_FALSE(d->enabled());
  d->SetEnabled(true);  // enabling again does not restart it
  Seconds(0.3);
  EXPECT_EQ(d->object().localPosition(), (Vector3{100, 50, 0}));
}

TEST_F(Effects, DoScaleLoopsForeverAndIgnoresTheTimeScale) {
  auto* d = Make<DoScale>();
  d->from = {0, 0, 0};
  d->to = {1, 1, 1};
  d->isLoop = true;
  d->loopCount = -1;
  d->duration = 0.5f;
  d->object().SetActive(true);
  world.SetTimeScale(0);
  world.Step(0.1);
  // 2.3 s in total is 4.6 passes of 0.5 s. The check falls inside a pass and not on a loop
  // boundary, where the scale could be exactly 0.
  Seconds(2.2);
  EXPECT_TRUE(d->enabled());
  EXPECT_GT(d->object().localScale().x, 0.0f);  // moving although the game is paused
  EXPECT_TRUE(d->tween().IsActive());
}

TEST_F(Effects, ANegativeDelayStartsAtOnce) {
  for (float delay : {0.0f, -1.0f, 0.3f}) {
    auto* d = Make<DoPosition>();
    d->to = {10, 0, 0};
    d->delay = delay;
    d->object().SetActive(true);
    world.Step(0.1);
    // 0.3 s have passed in total. An undelayed run to 10 over one second is near 3 by now, while
    // the one delayed by 0.3 s is only due to start and still reads 0.
    Seconds(0.2);
    if (delay > 0)
      EXPECT_FLOAT_EQ(d->object().localPosition().x, 0) << delay;
    else
      EXPECT_GT(d->object().localPosition().x, 1) << delay;
  }
}

TEST_F(Effects, DialogSlidesInFromTheRightAndClosesOnceOnBack) {
  int closed = 0;
  engine::Object* closedDialog = nullptr;
  // The handler is set on the class, not on one dialog, and captures this test's locals by
  // reference. It must be replaced with an empty one before the test returns.
  DialogTween::SetBackHandler([&](engine::Object& dialog) {
    ++closed;
    closedDialog = &dialog;
  });
  auto* d = Make<DialogTween>("Dialog");
  d->object().SetLocalPosition({0, 20, 0});
  d->object().SetActive(true);
  world.Step(0.05);  // starts 1100 to the right, then the first 0.05 s of the slide
  // The distance left is 1100 times one minus the eased progress, here at 0.05 / 0.3, a sixth of
  // the slide.
  EXPECT_NEAR(d->object().localPosition().x,
              1100 * (1 - engine::EvaluateEase(engine::Ease::OutBack, 0.05f / 0.3f)), 1e-2f);
  world.Steps(10, 0.05);
  EXPECT_EQ(d->object().localPosition(), (Vector3{0, 20, 0}));
  d->Back();
  d->Back();  // a second press while it slides out
  world.Steps(10, 0.05);
  EXPECT_NEAR(d->object().localPosition().x, 1100, 1e-3f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(closedDialog, &d->object());
  // A press after the slide-out has finished must not close the dialog again either.
  d->Back();
  world.Steps(10, 0.05);
  EXPECT_EQ(closed, 1);
  DialogTween::SetBackHandler({});
}

TEST_F(Effects, DialogFromBelowOvershootsWithItsEase) {
  auto* d = Make<DialogTween>("Dialog");
  d->tweenType = DialogTweenType::FromBottom;
  d->object().SetActive(true);
  world.Step(0.01);
  EXPECT_NEAR(d->object().localPosition().y,
              -1100 * (1 - engine::EvaluateEase(engine::Ease::OutBack, 0.01f / 0.3f)), 1e-2f);
  // Starts below the lowest position of the slide, -1100, so the first sample already replaces it.
  float highest = -2000;
  // Steps of 0.01 s are fine enough to sample the swing past the end, and 40 of them outlast the
  // 0.3 s slide, so y is back at rest for the last check.
  for (int i = 0; i < 40; ++i) {
    world.Step(0.01);
    highest = std::max(highest, d->object().localPosition().y);
  }
  EXPECT_GT(highest, 0.0f);  // OutBack swings past the end
  EXPECT_FLOAT_EQ(d->object().localPosition().y, 0);
}

TEST_F(Effects, TweenOnUIShowReplaysEveryReversibleKindOnItsObject) {
  engine::Object* page = world.CreateObject("Page", canvasObject);
  page->SetActive(false);
  page->AddComponent<engine::ui::RectTransform>();
  auto* scale = page->AddComponent<engine::TweenScale>();
  scale->from = {0, 0, 0};
  scale->to = {1, 1, 1};
  scale->duration = 0.5f;
  auto* width = page->AddComponent<engine::TweenWidth>();
  width->from = 0;
  width->to = 300;
  width->duration = 0.5f;
  // This tween does not play on enable, so the width checks below depend on the replay from
  // OnUIShow.
  width->playOnEnable = false;
  auto* show = page->AddComponent<TweenOnUIShow>();
  page->SetActive(true);
  Seconds(1);
  EXPECT_EQ(page->localScale(), (Vector3{1, 1, 1}));
  // Both tweens return to their start values inside this call, before the clock moves, so the old
  // end state is not shown for a frame.
  show->OnUIShow({});
  EXPECT_EQ(page->localScale(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(page->GetComponent<engine::ui::RectTransform>()->size().x, 0);
  // 0.3 s of a 0.5 s linear run gives a scale of 0.6.
  Seconds(0.3);
  EXPECT_NEAR(page->localScale().x, 0.6f, 1e-4f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(page->GetComponent<engine::ui::RectTransform>()->size().x, 300);
}

TEST_F(Effects, UIFadeInFadesOnShowAndOnReturnFromACoverOnly) {
  struct Fade {
    float duration;
    bool realTime;
  };
  std::vector<Fade> fades;
  // Records each requested fade instead of drawing it. The three calls below must leave two
  // entries, since the resume with false adds none.
  UI::ScreenFade::Use([&](float d, bool real) { fades.push_back({d, real}); });
  auto* f = Make<UIFadeIn>();
  f->object().SetActive(true);
  f->OnUIShow({});
  f->OnUIResume(false);  // back from a dialog of the same page
  f->OnUIResume(true);   // the covering page closed
  ASSERT_EQ(fades.size(), 2u);
  EXPECT_FLOAT_EQ(fades[0].duration, 0.5f);
  EXPECT_FALSE(fades[0].realTime);
  fades.clear();
  f->onlyOnResume = true;
  f->OnUIShow({});
  EXPECT_TRUE(fades.empty());
  world.SetTimeScale(0);  // paused: a fade on game time would leave the screen black
  f->OnUIResume(true);
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_TRUE(fades[0].realTime);
  // Removes the recorder, which refers to the local list. With none set, FadeIn reports false.
  UI::ScreenFade::Use({});
  EXPECT_FALSE(UI::ScreenFade::FadeIn(0.5f));
}

TEST_F(Effects, TabTweenSlidesTheChildrenInOneAfterAnother) {
  engine::Object* tabs = world.CreateObject("Tabs");
  tabs->SetActive(false);
  std::vector<engine::Object*> children;
  for (int i = 0; i < 3; ++i) {
    children.push_back(world.CreateObject("Tab" + std::to_string(i), tabs));
    children.back()->SetPosition({static_cast<float>(i), 0, 0});
  }
  tabs->AddComponent<TabTween>();
  tabs->SetActive(true);
  world.Step(0.05);  // the first child has run 0.05 s, the others wait 1.2 to the right
  // 0.05 s is a quarter of the 0.2 s slide. OutQuad has covered 0.4375 of the way by then, which
  // leaves 1.2 * 0.5625 = 0.675.
  EXPECT_NEAR(children[0]->position().x,
              1.2f * (1 - engine::EvaluateEase(engine::Ease::OutQuad, 0.25f)), 1e-4f);
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(children[i]->position().x, i + 1.2f, 1e-4f);
  world.Steps(3, 0.05);  // 0.2 s
  EXPECT_NEAR(children[0]->position().x, 0, 1e-4f);
  EXPECT_GT(children[1]->position().x, 1.0f);
  EXPECT_NEAR(children[2]->position().x, 3.2f, 1e-4f);  // still waiting
  world.Steps(6, 0.05);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(children[i]->position().x, i, 1e-4f);
  // A tab bar without children must not leave a tween or timer pending.
  auto* empty = Make<TabTween>("Empty");
  empty->object().SetActive(true);
  world.Step(0.05);
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

TEST_F(Effects, ASecondClickCutsTheShakeAndSnapsHomeFirst) {
  auto* rect = Rect(nullptr, "Button", {100, 100});
  auto* shake = rect->object().AddComponent<ClickToShake>();
  shake->tran = rect;
  shake->Click();
  world.Steps(2, 0.1);
  EXPECT_NE(rect->anchoredPosition(), (engine::Vector2{0, 0}));
  // Keeps a copy of the first handle, because the second click puts a new tween in the same field.
  const engine::TweenHandle first = shake->tweener;
  shake->Click();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(shake->tweener.IsActive());
  // The end position shows the snap home: a second shake that took the displaced position as its
  // centre would not finish at (0, 0).
  world.Steps(6, 0.1);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
  EXPECT_FALSE(shake->tweener.IsActive());
}

}  // namespace
}  // namespace uifx_test
