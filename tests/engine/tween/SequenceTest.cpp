// Sequences stepped by a fixed delta: layout of appends, joins, inserts, intervals and
// callbacks, loops, kill and complete, and a nested tween whose target dies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Drives sequences through a bare TweenManager, without a World. Each test builds a timeline from
// linear tweens on the fixture's floats, steps it with Update and compares the values or the order
// of logged callbacks. Tweens are created in the manager first and become part of a sequence when
// appended, joined or inserted; from then on the sequence decides when they run. Building has to
// be finished before the sequence's first update, since a started sequence refuses new steps.
class SequenceTest : public ::testing::Test {
 protected:
  // The getter and setter refer to the caller's variable, which must outlive the tween. The linear
  // ease replaces the default one, so expected values are plain proportions of time.
  TweenHandle Linear(float& v, float end, float duration) {
    return tweens.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
  void Run(float seconds, float dt = 0.1f) {
    // Adding a half rounds to the nearest frame count; plain truncation would lose a frame
    // whenever the float division lands just below a whole number.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }

  TweenManager tweens;
  float a = 0.0f, b = 0.0f;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalLayout) {
  // a: 0..1 over [0,1]; b joins it over [0,0.5]; interval to 1.5; a back to 0 over [1.5,2];
  // b inserted at 2.5 for 0.5 s.
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f))
      .Join(Linear(b, 2.0f, 0.5f))
      .AppendInterval(0.5f)
      .Append(Linear(a, 0.0f, 0.5f))
      .Insert(2.5f, Linear(b, 0.0f, 0.5f));
  // The inserted tween sets the length: 2.5 + 0.5 = 3, although the appended steps end at 2.
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
  Run(0.4f);
  EXPECT_NEAR(a, 0.4f, 1e-4f);
  // b covers 2 in 0.5 s, so 0.4 s gives 1.6, while a covers 1 in 1 s.
  EXPECT_NEAR(b, 1.6f, 1e-4f);
  Run(0.8f);  // 1.2: inside the interval
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  Run(0.55f, 0.05f);  // 1.75
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  // The inserted tween takes b from 2 to 0 and is half done 0.25 s after its start at 2.5.
  Run(1.0f);  // 2.75
  EXPECT_NEAR(b, 1.0f, 1e-4f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, NestedStartValuesAreReadWhenReached) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(a, 3.0f, 1.0f));
  // 0.5 s into the second move: from 1 to 3 gives 2. Had its start been read at creation, when a
  // was 0, the result would be 1.5.
  Run(1.5f);
  EXPECT_NEAR(a, 2.0f, 1e-4f);  // the second move starts from 1, where the first ended
}

TEST_F(SequenceTest, CallbacksFireOnceInOrderAtTheirTimes) {
  SequenceHandle s = tweens.CreateSequence();
  s.AppendCallback([&] { log.push_back("start"); })
      .Append(Linear(a, 1.0f, 0.5f).OnComplete([&] { log.push_back("a done"); }))
      .AppendCallback([&] { log.push_back("after a"); })
      .AppendInterval(0.5f)
      .InsertCallback(0.7f, [&] { log.push_back("0.7"); })
      .AppendCallback([&] { log.push_back("end"); });
  s.OnComplete([&] { log.push_back("complete"); });
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  // "a done" and "after a" both fall at 0.5 s; the tween's own completion has to come before the
  // callback appended after it.
  Run(2.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"start", "a done", "after a", "0.7", "end", "complete"}));
}

TEST_F(SequenceTest, CallbackOnlySequenceRunsOnFirstUpdate) {
  int calls = 0;
  // The sequence has length zero. The callback waits for the next update, and the finished
  // sequence is then removed, so it cannot fire again.
  tweens.CreateSequence().AppendCallback([&] { ++calls; });
  tweens.Update(0.016f, 0.016f);
  EXPECT_EQ(calls, 1);
  Run(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, FadeWaitFadeThenDeactivateWithAMoveAtZero) {
  // A message that fades in for 0.2 s, stays 1.2 s and fades out in 0.6 s while a 0.4 s
  // rise runs from the start; the end hides it. On unscaled time, so a paused game runs it.
  float alpha = 0.0f, y = -1.0f;
  bool shown = true;
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(alpha, 1.0f, 0.2f))
      .AppendInterval(1.2f)
      .Append(Linear(alpha, 0.0f, 0.6f))
      .AppendCallback([&] { shown = false; })
      .Insert(0.0f, Linear(y, 0.0f, 0.4f));
  s.SetUpdate(true);
  // Passes a game delta of 0 and a real delta of 0.1, as a paused game would; only the
  // SetUpdate(true) above lets the sequence advance.
  auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) tweens.Update(0.0f, 0.1f);
  };
  run(0.2f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_NEAR(y, -0.5f, 1e-4f);
  // The fade-out begins at 1.4, so at 1.7 it is 0.3 of 0.6 s in and alpha is 0.5.
  run(1.5f);  // 1.7
  EXPECT_NEAR(alpha, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_TRUE(shown);
  run(0.3f);  // 2.0
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_FALSE(shown);
}

TEST_F(SequenceTest, KillWithoutCompletingSkipsTheEnd) {
  bool ended = false;
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f)).AppendCallback([&] { ended = true; });
  Run(0.5f);
  // Kill without an argument stops in place: a stays where it was and the remaining callback is
  // dropped.
  s.Kill();
  Run(2.0f);
  EXPECT_FALSE(ended);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, CompleteRunsEveryStepToTheEnd) {
  bool ended = false;
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 5.0f, 1.0f)).AppendCallback([&] {
    ended = true;
  });
  Run(0.3f);
  // Runs steps not yet reached as well: b had not begun at 0.3 s and still lands on 5, and the
  // closing callback fires before Complete returns.
  s.Complete();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 5.0f);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplay) {
  int starts = 0;
  SequenceHandle s = tweens.CreateSequence();
  s.AppendCallback([&] { ++starts; }).Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 1.0f, 1.0f));
  s.SetLoops(2, LoopType::Restart);
  // One pass lasts 2 s. b had reached 1 by the end of the first pass and must be put back to 0, or
  // it would keep its old end value until its turn comes.
  Run(2.5f);  // second loop, 0.5 in
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(b, 0.0f);  // rewound for the new loop
  EXPECT_EQ(starts, 2);
  Run(2.0f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 1.0f, 1.0f));
  s.SetLoops(2, LoopType::Yoyo);
  // The way back begins at 2 s, so 2.5 s corresponds to 1.5 on the timeline: past a, half way
  // through b.
  Run(2.5f);  // 0.5 s into the way back: b is half undone, a untouched
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  Run(1.0f);  // 3.5
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, SequenceDelayAndNestedDelay) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f).SetDelay(0.5f));  // the delay becomes its place
  s.SetDelay(1.0f);
  // The nested delay counts towards the length, 0.5 + 1.0, while the sequence's own delay of 1.0
  // does not.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  // 1.4 s less the sequence's delay is 0.4 on its timeline, still before a's place at 0.5.
  Run(1.4f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  Run(0.6f);  // 2.0: 0.5 into a
  EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, NestedTweenWhoseTargetDiesIsSkipped) {
  auto alive = std::make_shared<bool>(true);
  bool ended = false;
  SequenceHandle s = tweens.CreateSequence();
  // The check captures the shared pointer by value, so the flag lives as long as the tween may ask
  // for it.
  s.Append(Linear(a, 1.0f, 1.0f).SetTarget(1, [alive] { return *alive; }))
      .Join(Linear(b, 1.0f, 1.0f))
      .AppendCallback([&] { ended = true; });
  Run(0.5f);
  *alive = false;
  // The dead tween keeps its place on the timeline, so the callback after it still fires at 1 s.
  Run(1.0f);
  EXPECT_NEAR(a, 0.5f, 1e-4f);  // frozen where its target died
  EXPECT_FLOAT_EQ(b, 1.0f);     // the rest goes on
  EXPECT_TRUE(ended);
}

TEST_F(SequenceTest, SequenceWhoseTargetDiesEndsSilently) {
  auto alive = std::make_shared<bool>(true);
  bool ended = false;
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f)).AppendCallback([&] { ended = true; });
  // Here the target belongs to the sequence and not to one step, so its death stops the whole
  // timeline, the closing callback included.
  s.SetTarget(9, [alive] { return *alive; });
  Run(0.5f);
  *alive = false;
  Run(1.0f);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillTargetReachesNestedTweens) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 1.0f).SetTarget(4)).Join(Linear(b, 1.0f, 1.0f));
  Run(0.5f);
  // The return value counts top-level tweens, so it is 0 even though the nested tween is stopped.
  EXPECT_EQ(tweens.KillTarget(4), 0);  // not a top-level tween...
  Run(1.0f);
  EXPECT_NEAR(a, 0.5f, 1e-4f);  // ...but it no longer moves
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, NestingRulesAreEnforced) {
  LogCapture capture;
  TweenHandle t = Linear(a, 1.0f, 1.0f);
  SequenceHandle s1 = tweens.CreateSequence();
  SequenceHandle s2 = tweens.CreateSequence();
  s1.Append(t);
  // A tween belongs to one sequence at most. The second append is refused with a warning and s2
  // stays empty.
  s2.Append(t);  // already nested
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Tween]"));
  EXPECT_FLOAT_EQ(s2.Duration(), 0.0f);
  Run(0.5f);
  // Compared as a difference below, because the refused append above has already logged.
  const size_t warnings = capture.Count(LogLevel::Warning);
  // Refused because the timeline is already running. The new tween is not lost: it stays a
  // top-level tween of the manager and moves b by itself.
  s1.Append(Linear(b, 1.0f, 1.0f));  // s1 has started
  EXPECT_EQ(capture.Count(LogLevel::Warning), warnings + 1);
  EXPECT_FLOAT_EQ(s1.Duration(), 1.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);  // the refused tween ran on its own
}

TEST_F(SequenceTest, EndlessNestedTweenPlaysOnce) {
  SequenceHandle s = tweens.CreateSequence();
  // An endless step would leave everything after it without a start time, so inside a sequence it
  // counts as a single pass and the sequence remains finite.
  s.Append(Linear(a, 1.0f, 1.0f).SetLoops(-1));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_TRUE(tweens.HasPendingFinite());
  Run(1.5f);
  EXPECT_FALSE(tweens.HasPendingFinite());
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
  bool later = false;
  SequenceHandle s = tweens.CreateSequence();
  // Both callbacks sit at time 0 and fall into the same update, so the kill has to take effect
  // between two steps and not only at the next frame.
  s.AppendCallback([&] { s.Kill(); }).AppendCallback([&] { later = true; });
  Run(0.5f);
  EXPECT_FALSE(later);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, RestartReplaysCallbacksFromTheStart) {
  int starts = 0;
  SequenceHandle s = tweens.CreateSequence();
  s.AppendCallback([&] { ++starts; }).Append(Linear(a, 1.0f, 1.0f));
  // Without this the finished sequence would be removed, and IsComplete and Restart would have
  // nothing to work on.
  s.SetAutoKill(false);
  Run(1.5f);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(s.IsComplete());
  s.Restart();
  EXPECT_FLOAT_EQ(a, 0.0f);  // rewound at once
  Run(0.5f);
  EXPECT_EQ(starts, 2);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, BigStepAcrossEverything) {
  std::vector<std::string> order;
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Linear(a, 1.0f, 0.2f).OnComplete([&] { order.push_back("a"); }))
      .AppendCallback([&] { order.push_back("cb"); })
      .Append(Linear(b, 1.0f, 0.2f).OnComplete([&] { order.push_back("b"); }));
  // One update of 5 s spans the whole 0.4 s. The steps must still run one after another in
  // timeline order, each tween reaching its end before the next step starts.
  tweens.Update(5.0f, 5.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "cb", "b"}));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

}  // namespace
}  // namespace engine
