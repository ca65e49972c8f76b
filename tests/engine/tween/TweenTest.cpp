// Tweens stepped by a fixed delta and checked at known times.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Steps a TweenManager by hand with fixed deltas and checks what its tweens write through their
// getter and setter lambdas. Update takes two deltas, game time and real time, and a tween follows
// the first unless SetUpdate(true) moves it to the second. Creating a tween returns a handle for
// changing, pausing or ending it; settings are chained onto it before the first update. Most cases
// work on the fixture's single float, while Vec2 shows that a type with plus, minus and scaling by
// a float can be tweened. Later cases cover what callbacks may do during an update, dead targets,
// handles left over after their tween, and shakes.
struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float k) const { return {x * k, y * k}; }
};

class TweenTest : public ::testing::Test {
 protected:
  // The lambdas read and write the fixture's value through this. The ease is left at the default,
  // so a test that expects proportional values has to set Linear.
  TweenHandle FloatTo(float end, float duration) {
    return tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                            duration);
  }
  // Steps `seconds` in frames of `dt` on both clocks.
  void Run(float seconds, float dt = 0.1f) {
    // Rounds to the nearest frame count, so a quotient just below a whole number does not lose a
    // frame.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }

  TweenManager tweens;
  float value = 0.0f;
};

TEST_F(TweenTest, LinearFloatAtKnownTimes) {
  FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(value, 0.0f);  // nothing moves before the first update
  Run(0.3f);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  Run(0.7f);
  EXPECT_NEAR(value, 10.0f, 1e-5f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_FALSE(tweens.HasPendingFinite());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartIsReadWhenItRuns) {
  TweenHandle h = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
  value = 2.0f;  // changed before the tween starts: it is the start value
  // Uses up exactly the delay, so the tween is about to start and the value is still the 2 set
  // above.
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  Run(0.5f);
  // Half way, OutQuad gives 0.75 of the distance from 2 to 10, which is 8.
  EXPECT_NEAR(value, 2.0f + 8.0f * 0.75f, 1e-4f);
  EXPECT_TRUE(h.IsActive());
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, DelayLeftoverCarriesIntoTheTween) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
  // The delay takes 0.25 of the 0.5 s step, and the rest must move the tween in the same update.
  // Dropping it would make timing depend on the frame rate.
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(value, 0.25f, 1e-6f);
}

TEST_F(TweenTest, OnCompleteOnceAndHandleGoesInvalid) {
  int completes = 0, kills = 0, starts = 0;
  TweenHandle h =
      FloatTo(1.0f, 0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
      });
  // Four times the duration, so a callback that repeated after the end would push its counter
  // above 1. OnKill runs too, because a finished tween is removed.
  Run(2.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(h.IsActive());
  h.Kill();  // harmless on a dead handle
  // Setters on a dead handle do nothing and still return a handle, so a chain needs no check.
  h.SetEase(Ease::InQuad).OnComplete([] {});
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheGameClock) {
  float a = 0, b = 0;
  tweens.To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  tweens.To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  for (int i = 0; i < 5; ++i) tweens.Update(0.0f, 0.1f);  // time scale 0
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
}

struct LoopCase {
  LoopType type;
  int loops;
  float at;
  float expected;
};

TEST_F(TweenTest, LoopTypesAtKnownTimes) {
  // Each pass lasts 1 s and covers 10. Yoyo at 1.2 is 0.2 into the way back, so 8; Incremental at
  // 1.5 has 10 from the first pass plus 5. Finite loops stay at their final value: 10, 0 and 30.
  // For the endless Yoyo at 101.3, 101 finished passes mean it is going backwards, so 7.
  const LoopCase cases[] = {
      {LoopType::Restart, 3, 0.5f, 5.0f},      {LoopType::Restart, 3, 1.2f, 2.0f},
      {LoopType::Restart, 3, 5.0f, 10.0f},     {LoopType::Yoyo, 2, 1.2f, 8.0f},
      {LoopType::Yoyo, 2, 2.0f, 0.0f},         {LoopType::Yoyo, 3, 2.5f, 5.0f},
      {LoopType::Incremental, 3, 1.5f, 15.0f}, {LoopType::Incremental, 3, 9.0f, 30.0f},
      {LoopType::Yoyo, -1, 101.3f, 7.0f},      {LoopType::Restart, -1, 7.4f, 4.0f},
  };
  for (const auto& c : cases) {
    // A new manager for each row, so that no tween from an earlier row is stepped along with it.
    TweenManager m;
    float v = 0.0f;
    m.To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type);
    const int frames = static_cast<int>(c.at / 0.1f + 0.5f);
    for (int i = 0; i < frames; ++i) m.Update(0.1f, 0.1f);
    EXPECT_NEAR(v, c.expected, 1e-3f)
        << static_cast<int>(c.type) << " x" << c.loops << " @" << c.at;
  }
}

TEST_F(TweenTest, StepCompleteEachLoopAndEndlessNeverCompletes) {
  int steps = 0, completes = 0;
  TweenHandle h = FloatTo(1.0f, 0.25f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
  Run(10.0f);
  // 10 s hold 40 passes of 0.25 s. A pass is two and a half frames long, so the count comes out
  // only if the time left at the end of a pass is carried into the next.
  EXPECT_EQ(steps, 40);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(tweens.HasPendingFinite());  // endless work does not hold "idle" back
  h.Complete();                             // an endless tween cannot complete
  EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenTest, IntegerTweenStepsThroughRoundedValues) {
  std::vector<int> seen;
  int shown = 0;
  tweens
      .To<int>([&] { return shown; },
               [&](const int& v) {
                 if (seen.empty() || seen.back() != v) seen.push_back(v);
                 shown = v;
               },
               5, 1.0f)
      .SetEase(Ease::Linear);
  // Each frame adds 0.5. The first update already rounds 0.5 up to 1, so 0 is never recorded, and
  // the setter skips repeats of the same number.
  Run(1.0f);
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TweenTest, VectorTweenAndRelativeEnd) {
  Vec2 p{1.0f, 1.0f};
  tweens.To<Vec2>([&] { return p; }, [&](const Vec2& v) { p = v; }, Vec2{2.0f, -4.0f}, 1.0f)
      .SetEase(Ease::Linear)
      .SetRelative();
  Run(0.5f);
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, -1.0f, 1e-5f);
  Run(0.5f);
  EXPECT_NEAR(p.x, 3.0f, 1e-5f);
  EXPECT_NEAR(p.y, -3.0f, 1e-5f);
}

TEST_F(TweenTest, FromValueIsAppliedAtCreation) {
  value = 4.0f;
  // From makes the given 10 the start and the current 4 the end, so half way is 7.
  FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(value, 10.0f);  // before any update
  Run(0.5f);
  EXPECT_NEAR(value, 7.0f, 1e-5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 4.0f);

  value = 4.0f;
  FloatTo(1.2f, 1.0f).From(true);  // from 1.2 to the right of where it is
  // The relative form adds the given value to the current one: 4 + 1.2 is the start, and 4 is
  // still the end.
  EXPECT_FLOAT_EQ(value, 5.2f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, CurveEase) {
  // A function can stand in for a named ease: it maps progress to a factor, here 0.5 to 0.125,
  // which makes 1.25 of 10.
  FloatTo(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
  Run(0.5f);
  EXPECT_NEAR(value, 1.25f, 1e-4f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, KillLeavesValueAndSkipsComplete) {
  bool completed = false;
  TweenHandle h = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Run(0.4f);
  h.Kill();
  // Long enough for the tween to have finished had it gone on, yet the value stays at the 4
  // reached after 0.4 s.
  Run(1.0f);
  EXPECT_NEAR(value, 4.0f, 1e-4f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndEvenBeforeStart) {
  bool completed = false;
  TweenHandle h = FloatTo(10.0f, 1.0f).SetDelay(3.0f).OnComplete([&] { completed = true; });
  // Skips the whole 3 s delay without any update; value, callback and removal are all done when
  // the call returns.
  h.Complete();
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(h.IsActive());

  value = 0.0f;
  completed = false;
  TweenHandle k = FloatTo(10.0f, 1.0f).OnComplete([&] { completed = true; });
  Run(0.2f);
  k.Kill(true);  // complete, then kill
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
  float a = 0, b = 0, c = 0;
  // Takes the float by reference, as the tween keeps writing to it, so a, b and c have to outlive
  // their tweens. The handle is returned to let a caller add a delay.
  auto make = [&](float& v, uint64_t target) {
    return tweens.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
        .SetTarget(target);
  };
  make(a, 7);
  make(b, 7).SetDelay(0.5f);
  make(c, 8);
  Run(0.2f);
  EXPECT_TRUE(tweens.IsTweening(7));
  // Counts b as well, though it is still in its delay. Tweens that have not started belong to
  // their target too.
  EXPECT_EQ(tweens.KillTarget(7), 2);
  EXPECT_FALSE(tweens.IsTweening(7));
  EXPECT_EQ(tweens.CompleteTarget(8), 1);
  EXPECT_FLOAT_EQ(c, 1.0f);
  Run(1.0f);
  EXPECT_LT(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(tweens.KillTarget(0), 0);  // 0 is "no target", never a wildcard
}

TEST_F(TweenTest, DeadTargetEndsSilently) {
  auto alive = std::make_shared<bool>(true);
  // One counter for all three callbacks: any of them running after the target's death would raise
  // it.
  int calls = 0;
  TweenHandle h = FloatTo(10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetTarget(3, [alive] { return *alive; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; })
                      .OnUpdate([&] { ++calls; });
  Run(0.5f);
  // OnUpdate has been counting while the target lived, so the later check compares with this
  // number and not with zero.
  const int updatesSoFar = calls;
  const float seen = value;
  *alive = false;
  Run(1.0f);
  EXPECT_EQ(calls, updatesSoFar);  // no update, complete or kill after death
  EXPECT_FLOAT_EQ(value, seen);    // and the setter was not called
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  // Declared empty first, so that the callback can capture it by reference and find the real
  // handle when it runs.
  TweenHandle self;
  TweenHandle other = FloatTo(5.0f, 10.0f);
  float second = 0.0f;
  self = tweens.To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 0.2f).OnUpdate([&] {
    self.Kill();  // kill itself mid-update
    other.Kill();
    // Adds a tween while the manager is going through its list. The update has to cope with that
    // and must not step the new tween with the current delta.
    tweens.To<float>([&] { return second; }, [&](const float& v) { second = v; }, 1.0f, 0.1f);
  });
  tweens.Update(0.1f, 0.1f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_FLOAT_EQ(second, 0.0f);  // made during the update: moves from the next one
  // One step of 0.1 s is the new tween's whole duration.
  tweens.Update(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(second, 1.0f);
}

TEST_F(TweenTest, OnCompleteCanRestartTheSameTarget) {
  int rounds = 0;
  // Refers to itself by reference so that each new tween can carry it on; it must stay alive until
  // the last round has run.
  std::function<void()> again = [&] {
    // The value has already reached its end when OnComplete runs, so the rounds aim at 1, 2 and 3.
    // They take 0.5 s each and are over well within the 3 s.
    if (++rounds < 3) FloatTo(value + 1.0f, 0.5f).OnComplete(again);
  };
  FloatTo(1.0f, 0.5f).OnComplete(again);
  Run(3.0f);
  EXPECT_EQ(rounds, 3);
  EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, TakeOnCompleteHandsTheActionOver) {
  int done = 0;
  TweenHandle first = FloatTo(1.0f, 1.0f).OnComplete([&] { ++done; });
  Run(0.1f);
  // Takes the action off the first tween, so killing that one loses nothing and the second tween
  // can run it at its own end.
  std::function<void()> action = first.TakeOnComplete();
  first.Kill();
  FloatTo(2.0f, 0.2f).OnComplete(action);
  Run(0.5f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PauseRestartRewindAndPlayBackwards) {
  // Auto-kill has to be off here, or the tween would be removed on completion and the later
  // backwards play and restart would act on a dead handle.
  TweenHandle h = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Run(0.5f);
  h.Pause();
  Run(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  // A paused tween would never finish by itself, so it does not count as pending.
  EXPECT_FALSE(tweens.HasPendingFinite());
  h.Play();
  Run(1.0f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(h.IsActive());  // kept: auto-kill is off
  EXPECT_TRUE(h.IsComplete());

  bool rewound = false;
  h.OnRewind([&] { rewound = true; });
  h.PlayBackwards();
  // Played back from the end, 0.3 s takes 3 off the 10.
  Run(0.3f);
  EXPECT_NEAR(value, 7.0f, 1e-4f);
  // Longer than the remaining 0.7 s: the tween stops at its start, calls OnRewind and is no longer
  // playing, but the handle stays usable.
  Run(1.0f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_TRUE(rewound);
  EXPECT_FALSE(h.IsPlaying());

  h.Restart();
  Run(0.2f);
  EXPECT_NEAR(value, 2.0f, 1e-4f);
  // Puts the start value back at once and leaves the tween stopped, where Restart would play on.
  h.Rewind();
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndContained) {
  LogCapture log;
  // The exception must not leave Update, or one bad callback would stop the other tweens of that
  // frame. It is logged with its message, and the tween is still removed.
  FloatTo(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  Run(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Tween]"));
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, HandlesOutliveTheirManagerSafely) {
  TweenHandle h;
  {
    TweenManager m;
    h = m.To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f);
    EXPECT_TRUE(h.IsActive());
  }
  EXPECT_FALSE(h.IsActive());
  // A handle kept beyond its manager's life must notice that the manager is gone instead of
  // reaching into it.
  h.Kill();
}

TEST_F(TweenTest, SlotsAreReusedWithNewGenerations) {
  TweenHandle a = FloatTo(1.0f, 0.1f);
  Run(0.2f);
  TweenHandle b = FloatTo(1.0f, 0.1f);
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
  // An old handle must not take hold of a newer tween that may occupy the same storage, so the two
  // ids have to differ.
  EXPECT_NE(a.Id(), b.Id());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  bool done = false;
  // Endless loops of no length could never use up any time, so this ends after one pass even
  // though -1 was asked for.
  FloatTo(3.0f, 0.0f).SetLoops(-1).OnComplete([&] { done = true; });
  // A zero delta is enough, as there is no duration to wait for.
  tweens.Update(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, BadDurationRunsAsInstant) {
  LogCapture log;
  // Neither NaN nor a negative length can be stepped towards. Each logs one warning and is treated
  // as zero length, so a single update finishes both.
  FloatTo(2.0f, std::nanf(""));
  FloatTo(2.0f, -1.0f);
  tweens.Update(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ShakeReturnsToItsStartAndStaysWithinStrength) {
  // A fixed seed makes the random directions the same on every run, so the distance checks below
  // cannot fail by chance.
  tweens.SetSeed(7);
  ShakeTweener::Vec p{5.0f, 5.0f, 0.0f};
  float farthest = 0.0f;
  ShakeSettings s;
  s.strength = 20.0f;
  bool moved = false;
  tweens.Shake([&] { return p; },
               [&](const ShakeTweener::Vec& v) {
                 p = v;
                 const float dx = v[0] - 5.0f, dy = v[1] - 5.0f;
                 // Measured in the setter, so every position written is included and not only
                 // those left at the end of a frame.
                 farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
                 if (dx != 0.0f || dy != 0.0f) moved = true;
                 // With these settings the shake stays in the x and y plane.
                 EXPECT_FLOAT_EQ(v[2], 0.0f);
               },
               0.5f, s);
  // Small steps see many points of the 0.5 s shake, and the extra 0.1 s makes sure it has ended
  // and returned to (5, 5).
  Run(0.6f, 0.01f);
  EXPECT_TRUE(moved);
  EXPECT_LE(farthest, 20.0f + 1e-3f);
  EXPECT_GT(farthest, 5.0f);
  EXPECT_FLOAT_EQ(p[0], 5.0f);
  EXPECT_FLOAT_EQ(p[1], 5.0f);
}

TEST_F(TweenTest, AVeryLongShakeStillRunsWithinStrength) {
  ShakeTweener::Vec p{};
  bool moved = false;
  ShakeSettings s;
  s.strength = 3.0f;
  tweens.Shake([&] { return p; },
               [&](const ShakeTweener::Vec& v) {
                 p = v;
                 moved = moved || v[0] != 0.0f || v[1] != 0.0f;
               },
               1e9f, s);
  Run(0.5f, 0.01f);
  EXPECT_TRUE(moved);
  EXPECT_LE(std::sqrt(p[0] * p[0] + p[1] * p[1]), 3.0f + 1e-3f);
}

TEST_F(TweenTest, ShakeIsDeterministicForASeed) {
  auto run = [](uint32_t seed) {
    TweenManager m;
    m.SetSeed(seed);
    ShakeTweener::Vec p{};
    m.Shake([&] { return p; }, [&](const ShakeTweener::Vec& v) { p = v; }, 0.5f);
    // 0.12 s is well inside the 0.5 s shake. At its end every seed is back at the start, and the
    // two seeds could not be told apart.
    for (int i = 0; i < 12; ++i) m.Update(0.01f, 0.01f);
    return p;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

}  // namespace
}  // namespace engine
