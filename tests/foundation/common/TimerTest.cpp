/*
 * Drives the timer by running a world frame by frame with a fixed step, so that elapsed time is
 * exact and no test sleeps. Calls are scheduled through static functions and fire inside RunFrame,
 * except a delay of zero, which fires at once. The dialog tests replace the static probe that
 * tells whether a dialog is open, and the queued calls wait until it answers no.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "foundation/common/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  // The probes set by the tests capture local variables by reference and are held statically, so
  // one left in place would refer to dead variables in the next test.
  void TearDown() override { UI::Timer::SetDialogProbe({}); }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
  engine::World world;
};

}  // namespace

TEST_F(TimerTest, TheTimerLivesOnOnePersistentObject) {
  UI::Timer* timer = UI::Timer::Ins();
  EXPECT_EQ(timer->name(), "Timer[auto]");
  EXPECT_EQ(UI::Timer::Ins(), timer);
  EXPECT_NE(timer->object().sceneId(), world.activeScene().id);  // kept across scene loads
}

TEST_F(TimerTest, ScheduleOfNoTimeRunsBeforeReturning) {
  int calls = 0;
  const engine::TaskHandle h = UI::Timer::Schedule([&] { ++calls; }, 0);
  EXPECT_EQ(calls, 1);
  UI::Timer::StopByThis(h);  // no effect
  UI::Timer::StopByThis({});
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, ScheduleCallsOnceAfterItsTime) {
  int calls = 0;
  UI::Timer::Schedule([&] { ++calls; }, 0.25f);
  // Two frames make 0.2 s, short of 0.25 s; the third brings 0.3 s and the call.
  Frames(2);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
  int game = 0, real = 0;
  world.SetTimeScale(0);
  UI::Timer::Schedule([&] { ++game; }, 0.15f);
  UI::Timer::Schedule([&] { ++real; }, 0.15f, true);
  Frames(5);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  world.SetTimeScale(1);
  // Game time starts counting only now: 0.15 s needs two frames of 0.1 s, whatever passed while
  // the scale was zero.
  Frames(2);
  EXPECT_EQ(game, 1);
}

TEST_F(TimerTest, LoopTaskRepeatsAfterWholeIntervalsUntilStopped) {
  int calls = 0;
  EXPECT_FALSE(UI::Timer::LoopTask([&] { ++calls; }, 0));
  Frames(3);
  EXPECT_EQ(calls, 0);  // never for no interval

  const engine::TaskHandle h = UI::Timer::LoopTask([&] { ++calls; }, 0.2f);
  Frames(1);
  EXPECT_EQ(calls, 0);  // not at start
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(4);
  // Six frames have run in all, 0.6 s, which holds three intervals of 0.2 s.
  EXPECT_EQ(calls, 3);
  UI::Timer::StopByThis(h);
  Frames(4);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(world.HasPendingFiniteWork());  // a loop is endless, not pending work
}

TEST_F(TimerTest, EndOfFrameRunsAfterTheFrameIsDrawn) {
  std::string log;
  auto hook = world.AddFrameHook(engine::FramePhase::Update, [&] {
    // The log is empty only in the first update, so just one end-of-frame call is queued.
    if (log.empty()) {
      UI::Timer::EndOfFrame([&] { log += "end"; });
      log += "update,";
    }
  });
  auto draw = world.AddFrameHook(engine::FramePhase::Draw, [&] { log += "draw,"; });
  Frames(1);
  EXPECT_EQ(log.substr(0, 21), "update,draw,end");
}

TEST_F(TimerTest, WaitDialogRunsQueuedCallsInOrderOnceNoDialogIsOpen) {
  bool dialog = true;
  int checks = 0;
  UI::Timer::SetDialogProbe([&] {
    ++checks;
    return dialog;
  });
  std::string log;
  UI::Timer::WaitDialog([&] { log += "a"; });
  UI::Timer::WaitDialog([&] { log += "b"; }, 5);  // joins the running wait; its wait is ignored
  EXPECT_EQ(UI::Timer::WaitQueueCount(), 2u);
  Frames(11);  // one frame, then 1 s of real time
  EXPECT_EQ(log, "");
  EXPECT_GE(checks, 1);
  const int before = checks;
  Frames(5);  // checks every 0.5 s
  EXPECT_EQ(log, "");
  EXPECT_GE(checks, before + 1);
  dialog = false;
  // Six frames are 0.6 s, long enough to include at least one of the half-second checks.
  Frames(6);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(UI::Timer::WaitQueueCount(), 0u);
}

TEST_F(TimerTest, WaitDialogChecksBeforeEachCallback) {
  bool dialog = false;
  UI::Timer::SetDialogProbe([&] { return dialog; });
  std::string log;
  UI::Timer::WaitDialog([&] {
    log += "a";
    dialog = true;  // the first opens a dialog: the second waits for it to close
  });
  UI::Timer::WaitDialog([&] { log += "b"; });
  Frames(12);
  EXPECT_EQ(log, "a");
  dialog = false;
  Frames(6);
  EXPECT_EQ(log, "ab");
}

TEST_F(TimerTest, WaitDialogHonoursItsWaitAndWithoutAProbeNothingIsOpen) {
  std::string log;
  EXPECT_FALSE(UI::Timer::IsDialogShow());
  UI::Timer::WaitDialog([&] { log += "x"; }, 2);
  Frames(25);  // one frame + 2 s + 1 s is not over yet
  EXPECT_EQ(log, "");
  // This makes 35 frames, 3.5 s in all, past the 2 s wait and the extra second.
  Frames(10);
  EXPECT_EQ(log, "x");
}

TEST_F(TimerTest, ANewWorldGetsItsOwnTimer) {
  UI::Timer* first = UI::Timer::Ins();
  {
    engine::World other;
    // Ins() follows the current world: the inner one while it lives, then the outer one again with
    // its old timer.
    EXPECT_NE(UI::Timer::Ins(), first);
  }
  EXPECT_EQ(UI::Timer::Ins(), first);
}
