// Reversible tween components: play on enable, reset and replay, reverse, loop styles, and
// the template registration designers rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/ReversibleTween.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Runs the tween components in a real World: a test sets a component's fields, enables its object,
// steps frames of 0.1 s and reads the object or sibling component that the tween drives.
// WorldTweens connects the tweens to the world's frames, so values move only while frames run,
// apart from the starting value, which is applied on enable or Replay. Fields are set while the
// object is still inactive, because enabling it starts playback. The last tests need no frames:
// they check the text formatting and the registry entries.
class ReversibleTweenTest : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
  // An inactive object gets its fields before it wakes, as a template does.
  template <typename T>
  T* Make(float duration) {
    Object* o = world.CreateObject("Node");
    o->SetActive(false);
    T* t = o->AddComponent<T>();
    t->duration = duration;
    return t;
  }
  // Members are built in this order and destroyed in reverse, so the log capture is there before
  // the world and outlasts it.
  LogCapture log;
  World world;
  // Holds on to the world it is given, so it must stay declared after it.
  WorldTweens tweens{world};
};

TEST_F(ReversibleTweenTest, PlaysForwardWhenEnabled) {
  auto* s = Make<TweenScale>(1.0f);
  s->from = {0, 0, 0};
  s->to = {2, 2, 2};
  s->object().SetActive(true);
  EXPECT_EQ(s->object().localScale(), (Vector3{0, 0, 0}));  // the beginning shows at once
  // Five frames are 0.5 s of a 1 s tween, and with no ease set half the time gives half the way: 0
  // to 2 stands at 1.
  Frames(5);
  EXPECT_NEAR(s->object().localScale().x, 1.0f, 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(s->object().localScale().y, 2.0f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

TEST_F(ReversibleTweenTest, ReplayResetsAndPlaysAgainWithDelayAndEase) {
  auto* p = Make<TweenPosition>(0.4f);
  p->to = {100, 0, 0};
  p->delay = 0.2f;
  p->ease = Ease::InQuad;
  p->object().SetActive(true);
  Frames(2);
  EXPECT_FLOAT_EQ(p->object().localPosition().x, 0.0f);  // still in its delay
  // 0.4 s in total, less the 0.2 s delay, is half of the 0.4 s duration. InQuad turns 0.5 into
  // 0.25, hence 25 of 100.
  Frames(2);
  EXPECT_NEAR(p->object().localPosition().x, 25.0f, 1e-3f);  // half way, eased in
  Frames(4);
  EXPECT_FLOAT_EQ(p->object().localPosition().x, 100.0f);
  p->Replay();  // as a page does on each show
  EXPECT_FLOAT_EQ(p->object().localPosition().x, 0.0f);
  // Six frames cover the delay and the duration once more, 0.2 + 0.4 s.
  Frames(6);
  EXPECT_FLOAT_EQ(p->object().localPosition().x, 100.0f);
}

TEST_F(ReversibleTweenTest, PlayReverseGoesBackAndReportsTheEnd) {
  auto* r = Make<TweenRotation>(1.0f);
  r->to = {0, 0, 90};
  int finished = 0;
  r->onFinished = [&] { ++finished; };
  r->object().SetActive(true);
  Frames(10);
  EXPECT_EQ(finished, 1);
  // Playing back starts from factor 1, where the forward run ended. Reaching factor 0 counts as an
  // end as well, so onFinished runs a second time.
  r->PlayReverse();
  Frames(5);
  EXPECT_NEAR(r->object().localEulerAngles().z, 45.0f, 1e-2f);
  Frames(5);
  EXPECT_NEAR(r->factor(), 0.0f, 1e-6f);
  EXPECT_EQ(finished, 2);
  // Forward again from factor 0, so three frames of a 1 s tween give 0.3.
  r->PlayForward();
  Frames(3);
  EXPECT_NEAR(r->factor(), 0.3f, 1e-4f);
}

TEST_F(ReversibleTweenTest, PingPongAndLoopStylesRunEndlessly) {
  auto* a = Make<TweenAlpha>(0.5f);
  a->object().AddComponent<ui::RectTransform>();
  // The tween has no reference to the group; it drives the CanvasGroup found on its own object,
  // which is therefore added before the object is enabled.
  auto* group = a->object().AddComponent<ui::CanvasGroup>();
  a->from = 0.0f;
  a->to = 1.0f;
  a->style = ReversibleTween::Style::PingPong;
  a->object().SetActive(true);
  Frames(5);
  EXPECT_NEAR(group->alpha(), 1.0f, 1e-5f);
  // Two frames into the way back are 0.2 of 0.5 s, so alpha has dropped by 0.4 from 1.
  Frames(2);
  EXPECT_NEAR(group->alpha(), 0.6f, 1e-4f);
  // An endless style keeps playing but does not count as pending work, otherwise waiting for the
  // world to become idle would never end.
  EXPECT_FALSE(world.HasPendingFiniteWork());
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(ReversibleTweenTest, IgnoresTimeScaleByDefault) {
  auto* w = Make<TweenWidth>(1.0f);
  auto* rect = w->object().AddComponent<ui::RectTransform>();
  w->from = 0.0f;
  w->to = 200.0f;
  w->object().SetActive(true);
  // With the game clock stopped the width still reaches 100 of 200 after 0.5 s, so the component
  // runs on unscaled time unless told otherwise.
  world.SetTimeScale(0.0f);
  Frames(5);
  EXPECT_NEAR(rect->size().x, 100.0f, 1e-3f);
}

TEST_F(ReversibleTweenTest, FindAllListsEveryKindOnTheObject) {
  Object* o = world.CreateObject("Page");
  o->AddComponent<ui::RectTransform>();
  // Being listed does not depend on playOnEnable: this one counts along with the scale and height
  // tweens, while the RectTransform does not.
  o->AddComponent<TweenPosition>()->playOnEnable = false;
  o->AddComponent<TweenScale>();
  o->AddComponent<TweenHeight>();
  EXPECT_EQ(ReversibleTween::FindAll(*o).size(), 3u);
}

TEST_F(ReversibleTweenTest, DestroyedComponentStopsSilently) {
  auto* s = Make<TweenScale>(1.0f);
  s->to = {3, 3, 3};
  s->object().SetActive(true);
  Frames(2);
  // Taken before the component is destroyed, because s must not be used afterwards to reach the
  // object.
  Object* o = &s->object();
  world.Destroy(s);
  // Together with the two frames before, this is longer than the 1 s duration, so a tween that was
  // still running would have reached 3.
  Frames(10);
  EXPECT_LT(o->localScale().x, 3.0f);
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

// A player with a volume, as a music component would be.
class Player : public Component, public VolumeControl {
 public:
  float volume() const override { return volume_; }
  void SetVolume(float v) override { volume_ = v; }
  float volume_ = 0.5f;
};

TEST_F(ReversibleTweenTest, SliderTextAndVolumeKindsDriveTheirComponent) {
  auto* sl = Make<TweenSlider>(1.0f);
  auto* slider = sl->object().AddComponent<ui::Slider>();
  slider->maxValue = 10;
  sl->from = 2;
  sl->to = 10;
  auto* tx = Make<TweenText>(1.0f);
  auto* text = tx->object().AddComponent<ui::Text>();
  tx->from = 0;
  tx->to = 50;
  tx->prefix = "x";
  auto* vo = Make<TweenVolume>(1.0f);
  // Player exists only in this test, so the volume tween can reach it only through the
  // VolumeControl interface.
  auto* player = vo->object().AddComponent<Player>();
  vo->from = 1.0f;
  vo->to = -1.0f;  // clamped at 0
  // The three pointers have different types, so a bare braced list would not deduce; naming the
  // element type converts each to the base pointer.
  for (ReversibleTween* t : std::initializer_list<ReversibleTween*>{sl, tx, vo})
    t->object().SetActive(true);
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
  EXPECT_EQ(text->text(), "x0");
  EXPECT_FLOAT_EQ(player->volume(), 1.0f);
  // Half way, the slider is at 2 + 8 * 0.5 = 6, the text at 25 behind its prefix, and the volume
  // at 1 - 2 * 0.5 = 0.
  Frames(5);
  EXPECT_NEAR(slider->value(), 6.0f, 1e-4f);
  EXPECT_EQ(text->text(), "x25");
  EXPECT_NEAR(player->volume(), 0.0f, 1e-5f);
  Frames(5);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  EXPECT_EQ(text->text(), "x50");
}

TEST(TweenTextFormat, DigitsPrefixAndNoNegativeZero) {
  // Format needs neither an object nor a world, only the digits, prefix and suffix fields.
  TweenText t;
  t.digits = 2;
  EXPECT_EQ(t.Format(3.14159f), "3.14");
  // Rounding to two digits leaves zero, and the minus sign must go with it.
  EXPECT_EQ(t.Format(-0.001f), "0.00");
  t.digits = 99;  // clamped to 6
  t.suffix = "%";
  EXPECT_EQ(t.Format(1.0f), "1.000000%");
  t.digits = 0;
  // NaN is shown as 0; the suffix set above still applies.
  EXPECT_EQ(t.Format(std::nanf("")), "0%");
}

TEST_F(ReversibleTweenTest, TransformKindMovesBetweenTwoObjects) {
  Object* a = world.CreateObject("A");
  Object* b = world.CreateObject("B");
  a->SetPosition({0, 0, 0});
  b->SetPosition({10, 20, 0});
  b->SetLocalEulerAngles({0, 0, 90});
  b->SetLocalScale({3, 3, 3});
  auto* tr = Make<TweenTransform>(1.0f);
  tr->to = Ref<Object>(b);
  tr->object().SetPosition({4, 4, 0});  // no `from`: starts where it stands
  tr->object().SetActive(true);
  EXPECT_EQ(tr->object().position(), (Vector3{4, 4, 0}));
  // Half way from the object's own placement to b's: x 4 to 10 gives 7, y 4 to 20 gives 12, z
  // rotation 0 to 90 gives 45 and scale 1 to 3 gives 2.
  Frames(5);
  EXPECT_NEAR(tr->object().position().x, 7.0f, 1e-4f);
  EXPECT_NEAR(tr->object().position().y, 12.0f, 1e-4f);
  EXPECT_NEAR(tr->object().eulerAngles().z, 45.0f, 1e-2f);
  EXPECT_NEAR(tr->object().localScale().x, 2.0f, 1e-4f);
  tr->from = Ref<Object>(a);
  // Now that `from` is set, replaying jumps to that object's position at once instead of starting
  // from where the tween had got to.
  tr->Replay();
  EXPECT_EQ(tr->object().position(), (Vector3{0, 0, 0}));
  Frames(10);
  EXPECT_NEAR(tr->object().position().y, 20.0f, 1e-4f);
  EXPECT_NEAR(tr->object().eulerAngles().z, 90.0f, 1e-2f);
}

TEST(ReversibleTweenRegistry, KindsAreRegisteredForTemplates) {
  for (const char* name :
       {"TweenPosition", "TweenRotation", "TweenScale", "TweenAlpha", "TweenColor", "TweenWidth",
        "TweenHeight", "TweenSlider", "TweenText", "TweenVolume", "TweenTransform"}) {
    const ComponentType* t = ComponentRegistry::Instance().Find(name);
    // Fatal on purpose: t is dereferenced in the loop below. It also means that Find cannot return
    // null for TweenPosition after the outer loop.
    ASSERT_NE(t, nullptr) << name;
    for (const char* field : {"from", "to", "duration", "delay", "ease", "style"})
      EXPECT_NE(t->FindField(field), nullptr) << name << "." << field;
  }
  EXPECT_NE(ComponentRegistry::Instance().Find("TweenPosition")->FindField("worldSpace"), nullptr);
}

}  // namespace
}  // namespace engine
