// Placement shortcuts driven by a real World's frame: the tween phase moves them, destroyed
// objects end their tweens silently, and running tweens count as pending work.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/WorldTweens.h"

namespace engine {
namespace {

// Exercises the shortcuts in `tweens::`, which take an Object and hand the work to the current
// default TweenManager. In the fixture that manager comes from a WorldTweens bound to the world,
// and RunFrame advances it. The shortcuts never name the manager, so a test depends on which one
// is the default at the time of the call; the driver test therefore goes without the fixture and
// starts with no default at all. The other cases check moved values, the warning for a missing
// object, pending work and cleanup after a destroy.
class TransformTweensTest : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
  LogCapture log;  // expected warnings stay quiet
  World world;
  WorldTweens tweens{world};
};

TEST_F(TransformTweensTest, LocalMoveRunsInTheFramesTweenPhase) {
  Object* o = world.CreateObject("Tile");
  o->SetLocalPosition({1, 2, 0});
  tweens::LocalMove(o, {11, 2, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_TRUE(world.HasPendingFiniteWork());
  // Half of 1 s, so x goes from 1 to 6 on its way to 11.
  Frames(5);
  EXPECT_NEAR(o->localPosition().x, 6.0f, 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(o->localPosition().x, 11.0f);
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

TEST_F(TransformTweensTest, OneAxisAndWorldMoves) {
  Object* parent = world.CreateObject("Floor");
  parent->SetLocalPosition({100, 0, 0});
  Object* o = world.CreateObject("Tile", parent);
  o->SetLocalPosition({5, 5, 0});
  tweens::LocalMoveY(o, 15.0f, 0.5f).SetEase(Ease::Linear);
  // Runs at the same time as the local move on the same object. Each tween must write its own axis
  // only, or they would overwrite each other's progress.
  tweens::MoveX(o, 0.0f, 0.5f).SetEase(Ease::Linear);  // world x 105 → 0
  Frames(5);
  EXPECT_FLOAT_EQ(o->localPosition().y, 15.0f);
  EXPECT_NEAR(o->position().x, 0.0f, 1e-3f);
  // The parent stands at 100, so world x 0 is local x -100.
  EXPECT_NEAR(o->localPosition().x, -100.0f, 1e-3f);
}

TEST_F(TransformTweensTest, FromMoveStartsOffsetAndEndsInPlace) {
  Object* o = world.CreateObject("Dialog");
  // From swaps the ends: the given 1100 becomes the start and the current 0 the end.
  tweens::LocalMoveX(o, 1100.0f, 0.3f).SetEase(Ease::OutBack).From();
  EXPECT_FLOAT_EQ(o->localPosition().x, 1100.0f);  // at once, before any frame
  Frames(1);
  EXPECT_LT(o->localPosition().x, 1100.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(o->localPosition().x, 0.0f);
}

TEST_F(TransformTweensTest, ScaleYoyoPulseIsEndless) {
  Object* finger = world.CreateObject("Finger");
  tweens::Scale(finger, 0.8f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  world.RunFrame(0.25);
  EXPECT_NEAR(finger->localScale().x, 0.8f, 1e-5f);
  // Half of the way back from 0.8 to 1 gives 0.9.
  world.RunFrame(0.125);
  EXPECT_NEAR(finger->localScale().y, 0.9f, 1e-5f);
  EXPECT_FALSE(world.HasPendingFiniteWork());  // endless: not pending
  EXPECT_TRUE(tweens::IsTweening(finger));
  // Returns how many tweens were killed; an endless one ends no other way while its object lives.
  EXPECT_EQ(tweens::KillTweens(finger), 1);
  EXPECT_FALSE(tweens::IsTweening(finger));
}

TEST_F(TransformTweensTest, RotationTurnsTheShortWay) {
  Object* icon = world.CreateObject("Icon");
  tweens::LocalRotate(icon, {0, 0, -90}, 0.3f).SetEase(Ease::Linear);
  world.RunFrame(0.15);
  // Angles read back between 0 and 360, so -45 appears as 315.
  EXPECT_NEAR(icon->localEulerAngles().z, 315.0f, 1e-2f);  // −45°
  world.RunFrame(0.15);
  EXPECT_NEAR(icon->localEulerAngles().z, 270.0f, 1e-2f);
  // Back to 0 from 270: through 315, not through 135.
  tweens::LocalRotate(icon, {0, 0, 0}, 0.3f).SetEase(Ease::Linear);
  world.RunFrame(0.15);
  EXPECT_NEAR(icon->localEulerAngles().z, 315.0f, 1e-2f);
}

TEST_F(TransformTweensTest, DestroyedObjectEndsItsTweensSilently) {
  Object* o = world.CreateObject("Tile");
  bool completed = false;
  TweenHandle h = tweens::LocalMove(o, {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  Frames(3);
  world.Destroy(o);
  // With the three frames before, this passes the 1 s duration, so OnComplete would have fired had
  // the tween gone on.
  Frames(10);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

TEST_F(TransformTweensTest, ShakeReturnsToTheStartAndCompleteRunsTheEndAction) {
  Object* button = world.CreateObject("Button");
  button->SetLocalPosition({3, 4, 0});
  bool ended = false;
  TweenHandle shake =
      tweens::ShakePosition(button, 0.5f, 20.0f, 10, 90.0f, true).OnComplete([&] { ended = true; });
  Frames(2);
  EXPECT_NE(button->localPosition(), (Vector3{3, 4, 0}));
  // Killing with true completes first, which also puts the button back at its starting place.
  shake.Kill(true);  // a second click cuts the shake short: its end action runs now
  EXPECT_TRUE(ended);
  EXPECT_EQ(button->localPosition(), (Vector3{3, 4, 0}));
}

TEST_F(TransformTweensTest, ShortcutsWithoutAnObjectDoNothing) {
  // A null object gives a dead handle, so calls chained onto it have no effect; the warning names
  // the shortcut.
  EXPECT_FALSE(tweens::LocalMove(nullptr, {1, 1, 1}, 1.0f).IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Tween] LocalMove ignored: no object"));
  EXPECT_EQ(tweens::KillTweens(nullptr), 0);
}

TEST(TweenDriver, ShortcutsMakeAPersistentDriverWhenNoneIsInstalled) {
  LogCapture log;
  // The test only means something if no default manager is left over, so it stops here otherwise.
  ASSERT_EQ(TweenManager::Default(), nullptr);
  {
    World world;
    Object* o = world.CreateObject("Tile");
    tweens::LocalMoveX(o, 4.0f, 0.2f).SetEase(Ease::Linear);
    // The first shortcut call created this object in the world by itself; it carries the manager
    // that the world's frames now drive.
    Object* driver = world.Find("Tweens[auto]");
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->sceneId(), 0);  // kept across scene loads
    ASSERT_NE(TweenManager::Default(), nullptr);
    world.RunFrame(0.1);
    EXPECT_NEAR(o->localPosition().x, 2.0f, 1e-5f);
    tweens::Scale(o, 2.0f, 0.1f);  // the same driver serves the next one
    // The tile and one driver: the second shortcut has not made another.
    EXPECT_EQ(world.RootObjects().size(), 2u);
  }
  EXPECT_EQ(TweenManager::Default(), nullptr);                             // gone with its world
  // With no world there is nowhere to put a driver, so the shortcut returns a dead handle.
  EXPECT_FALSE(tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).IsActive());  // no world at all
}

TEST_F(TransformTweensTest, GameTimeScaleAppliesUnlessRealTime) {
  Object* a = world.CreateObject("A");
  Object* b = world.CreateObject("B");
  tweens::LocalMoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts b on real time, so it covers half of its way while a stands still.
  tweens::LocalMoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  world.SetTimeScale(0.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  EXPECT_NEAR(b->localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TransformTweensTest, IntegerValueStepsForACountUp) {
  std::vector<int> shown;
  tweens::Value(0, 3, 0.3f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
  Frames(3);
  // Each frame advances the value by one whole step. The setter is not called for the starting
  // value, so 0 is missing from the list.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
}

TEST_F(TransformTweensTest, AnyValueThroughGetterAndSetter) {
  Vector2 centre{0, 0};
  tweens::To<Vector2>([&] { return centre; }, [&](const Vector2& v) { centre = v; },
                      Vector2{10, 20}, 0.25f)
      .SetEase(Ease::Linear);
  world.RunFrame(0.125);
  EXPECT_NEAR(centre.x, 5.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 10.0f, 1e-4f);
}

TEST_F(TransformTweensTest, WorldTweensIsTheDefaultOnlyWhileAlive) {
  EXPECT_EQ(TweenManager::Default(), &tweens.manager());
  {
    // A second instance takes over as the default, and its destruction must bring back the
    // previous one, not leave none.
    WorldTweens inner(world);
    EXPECT_EQ(TweenManager::Default(), &inner.manager());
  }
  EXPECT_EQ(TweenManager::Default(), &tweens.manager());
}

}  // namespace
}  // namespace engine
