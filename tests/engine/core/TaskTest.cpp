// Frame tasks: synchronous start, each kind of wait, ownership, stop, exceptions, sub-tasks.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/TaskScheduler.h"
#include "engine/testing/World.h"
#include "tests/engine/core/Recorder.h"

using enginetest::Journal;
using enginetest::Recorder;

namespace {
// Exercises tasks, timers and frame phases by stepping a test world with known frame times. The
// coroutines add to a journal or a counter around each wait, and the tests check after each Step
// how far they got. A task belongs to the component that started it, or to the world, and ends
// with its owner. Coroutines take text by value but counters and journals by reference, so those
// must live until the task has ended.
engine::Task Steps(Journal& j, std::string tag) {
  j.Add(tag + ".0");
  co_await engine::NextFrame();
  j.Add(tag + ".1");
  co_await engine::WaitFrames(2);
  j.Add(tag + ".3");
}

// Counts only once the wait is over. The WaitReal twin differs just in its clock, so the two can
// be compared under a time scale.
engine::Task WaitGame(int& done, double s) {
  co_await engine::WaitSeconds(s);
  ++done;
}
engine::Task WaitReal(int& done, double s) {
  co_await engine::WaitRealSeconds(s);
  ++done;
}
}  // namespace

TEST(Task, RunsSynchronouslyToTheFirstWaitThenByFrames) {
  Journal j;
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  r->StartTask(Steps(j, "t"));
  EXPECT_EQ(j.lines, (std::vector<std::string>{"t.0"}));
  // The frames run out like this: frame 1 writes t.1 and starts a wait of two, frame 2 writes
  // nothing, frame 3 writes t.3.
  world.Step();
  EXPECT_EQ(j.lines.back(), "t.1");
  world.Step();
  EXPECT_EQ(j.lines.back(), "t.1");
  world.Step();
  EXPECT_EQ(j.lines.back(), "t.3");
  EXPECT_EQ(world.runningTaskCount(), 0u);
}

TEST(Task, GameTimeHonoursTheTimeScaleRealTimeDoesNot) {
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  int game = 0, real = 0;
  r->StartTask(WaitGame(game, 1.0));
  r->StartTask(WaitReal(real, 1.0));
  world.SetTimeScale(0.5f);
  world.Steps(10, 0.1);  // 1 s real, 0.5 s game
  // Ten frames of 0.1 s fill the real wait. The game wait gets only 0.05 s from each frame and
  // needs twenty.
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  world.Steps(10, 0.1);
  EXPECT_EQ(game, 1);
}

TEST(Task, ExactSumsOfFrameTimesEndTheWait) {
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  int done = 0;
  r->StartTask(WaitGame(done, 1.0));
  world.Steps(9, 0.1);
  EXPECT_EQ(done, 0);
  // The wait has to accept this tiny shortfall, or it would last an eleventh frame.
  world.Step(0.1);  // 0.1 added ten times is 0.9999999999999999
  EXPECT_EQ(done, 1);
}

TEST(Task, FixedStepAndEndOfFrameWaitsResumeInTheirPhases) {
  Journal j;
  engine::testing::World world{{.fixedDeltaTime = 0.02f}};
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
  auto hookLate = world.AddFrameHook(engine::FramePhase::LateUpdate, [&] { j.Add("late-hook"); });
  // Kept in a named variable because the coroutine reaches its captures through the lambda object,
  // which must still exist at each resume. The same goes for the other capturing task lambdas
  // below.
  auto fixed = [&]() -> engine::Task {
    co_await engine::WaitFixedStep();
    j.Add("fixed-task");
  };
  auto eof = [&]() -> engine::Task {
    co_await engine::WaitEndOfFrame();
    j.Add("eof-task");
    co_await engine::WaitEndOfFrame();
    j.Add("eof-task-2");
  };
  r->StartTask(fixed());
  r->StartTask(eof());
  world.Step(0.02);
  EXPECT_LT(j.IndexOf("a.FixedUpdate"), j.IndexOf("fixed-task"));
  // Fixed steps come before Update in a frame, and the end of the frame comes after LateUpdate.
  EXPECT_LT(j.IndexOf("fixed-task"), j.IndexOf("a.Update"));
  EXPECT_LT(j.IndexOf("late-hook"), j.IndexOf("eof-task"));
  EXPECT_EQ(j.Count("eof-task-2"), 0u);  // the second wait is for the next frame's end
  world.Step(0.02);
  EXPECT_EQ(j.Count("eof-task-2"), 1u);
}

TEST(Task, FixedStepsFollowGameTime) {
  Journal j;
  engine::testing::World world{{.fixedDeltaTime = 0.02f}};
  world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
  // A frame of zero length starts the component without using up any game time.
  world.Step(0);  // Start
  world.Step(0.1);
  // 0.1 s of game time holds five steps of 0.02 s. With the time scale at 0 below, no game time
  // passes and none is added.
  EXPECT_EQ(j.Count("a.FixedUpdate"), 5u);
  world.SetTimeScale(0);
  world.Step(0.1);
  EXPECT_EQ(j.Count("a.FixedUpdate"), 5u);
}

TEST(Task, StopsWhenItsComponentIsDisabledOrDestroyed) {
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(nullptr, "a");
  bool destroyedLocal = false;
  // Its destructor sets the flag, which shows when the coroutine's locals are destroyed, since the
  // endless loop never reaches its end.
  struct Flag {
    bool* f;
    ~Flag() { *f = true; }
  };
  auto forever = [&]() -> engine::Task {
    Flag flag{&destroyedLocal};
    while (true) co_await engine::NextFrame();
  };
  r->StartTask(forever());
  world.Step();
  o->SetActive(false);
  EXPECT_TRUE(destroyedLocal);  // the task's frame (and its locals) went with the disable
  EXPECT_EQ(world.runningTaskCount(), 0u);
  o->SetActive(true);
  // Reset so that the second half, which ends a new task through Destroy, has its own proof.
  destroyedLocal = false;
  r->StartTask(forever());
  world.Destroy(o);
  EXPECT_TRUE(destroyedLocal);
  EXPECT_EQ(world.runningTaskCount(), 0u);
}

TEST(Task, StartOnAnInactiveComponentIsRefused) {
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(nullptr, "a");
  o->SetActive(false);
  Journal j;
  // A task normally runs to its first wait inside StartTask, so the empty journal shows that the
  // refused one never began.
  EXPECT_FALSE(r->StartTask(Steps(j, "t")));
  EXPECT_TRUE(j.lines.empty());
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "can't start"));
}

TEST(Task, StopOneStopAllAndStopFromInsideItself) {
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  int ticks1 = 0, ticks2 = 0, after = 0;
  auto loop = [&](int& n) -> engine::Task {
    while (true) {
      ++n;
      co_await engine::NextFrame();
    }
  };
  // Both loops count once right here. The first Step brings them to 2, then only the second goes
  // on, to 3.
  auto h1 = r->StartTask(loop(ticks1));
  r->StartTask(loop(ticks2));
  world.Step();
  r->StopTask(h1);
  world.Step();
  EXPECT_EQ(ticks1, 2);
  EXPECT_EQ(ticks2, 3);
  r->StopAllTasks();
  world.Step();
  EXPECT_EQ(ticks2, 3);
  // Stopping from inside can't cut off code that is already running. The first ++after still
  // happens; the one after the next wait doesn't.
  auto selfStop = [&]() -> engine::Task {
    co_await engine::NextFrame();
    r->StopAllTasks();
    ++after;  // runs on to its next wait, then ends
    co_await engine::NextFrame();
    ++after;
  };
  r->StartTask(selfStop());
  world.Steps(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.runningTaskCount(), 0u);
}

TEST(Task, AnExceptionEndsThatTaskOnlyAndIsLogged) {
  engine::testing::World world;
  auto* r = world.CreateObject("Thrower")->AddComponent<Recorder>(nullptr, "a");
  int other = 0;
  auto bad = [&]() -> engine::Task {
    co_await engine::NextFrame();
    throw std::runtime_error("bad wait");
  };
  auto good = [&]() -> engine::Task {
    for (int i = 0; i < 3; ++i) {
      co_await engine::NextFrame();
      ++other;
    }
  };
  r->StartTask(bad());
  r->StartTask(good());
  // Four frames are one more than the good task needs, so its count of 3 is final. The log line
  // names the object, not the component.
  world.Steps(4);
  EXPECT_EQ(other, 3);
  EXPECT_TRUE(
      world.log().Contains(engine::LogLevel::Error, "'Thrower' ended with an exception: bad wait"));
}

TEST(Task, SubTasksRunInlineAndPassTheirExceptionsUp) {
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  Journal j;
  auto inner = [&](bool fail) -> engine::Task {
    j.Add("inner.start");
    co_await engine::NextFrame();
    if (fail) throw std::runtime_error("inner failed");
    j.Add("inner.end");
  };
  auto outer = [&]() -> engine::Task {
    // The sub-task runs at once up to its own first wait, so "inner.start" is written before
    // StartTask returns.
    co_await inner(false);
    j.Add("outer.after");
    try {
      co_await inner(true);
    } catch (const std::exception& e) {
      j.Add(std::string("caught ") + e.what());
    }
  };
  r->StartTask(outer());
  EXPECT_EQ(j.lines, (std::vector<std::string>{"inner.start"}));
  world.Step();
  // A finished sub-task hands control back in the same frame: the lines are inner.start,
  // inner.end, outer.after, and then the second inner.start.
  EXPECT_EQ(j.IndexOf("outer.after"), 2);
  world.Step();
  EXPECT_EQ(j.lines.back(), "caught inner failed");
}

TEST(Task, WaitUntilChecksFromTheNextFrame) {
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  bool flag = true, done = false;
  auto t = [&]() -> engine::Task {
    // The condition is already true, yet the task still waits for the next frame before going on.
    co_await engine::WaitUntil([&] { return flag; });
    done = true;
  };
  r->StartTask(t());
  EXPECT_FALSE(done);
  world.Step();
  EXPECT_TRUE(done);
}

TEST(Task, TaskDestroyingItsOwnObjectEndsQuietly) {
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(nullptr, "a");
  int after = 0;
  auto t = [&]() -> engine::Task {
    co_await engine::NextFrame();
    // Destroying the owner stops this task while it runs. Its locals must last until the next
    // wait, so the increment after it counts and the second one doesn't.
    world.Destroy(o);
    ++after;
    co_await engine::NextFrame();
    ++after;
  };
  r->StartTask(t());
  world.Steps(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.runningTaskCount(), 0u);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST(Task, EndlessTasksDoNotKeepTheWorldBusy) {
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(nullptr, "a");
  int saves = 0, finite = 0;
  auto autosave = [&]() -> engine::Task {
    while (true) {
      co_await engine::WaitSeconds(60);
      ++saves;
    }
  };
  auto once = [&]() -> engine::Task {
    co_await engine::WaitSeconds(2);
    ++finite;
  };
  // Endless takes the task out of the work that RunUntilIdle waits for. Otherwise the run would go
  // on towards its 30 s limit, not stop at about 2 s when the finite task ends.
  r->StartTask(autosave().Endless());
  r->StartTask(once());
  EXPECT_TRUE(world.RunUntilIdle(30));
  EXPECT_EQ(finite, 1);
  EXPECT_EQ(saves, 0);
  EXPECT_NEAR(world.elapsed(), 2.0, 0.05);
}

TEST(Timers, InvokeRepeatingCancelAndEndWithTheOwner) {
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(nullptr, "a");
  int once = 0, rep = 0;
  r->Invoke([&] { ++once; }, 0.5f, "Once");
  r->InvokeRepeating([&] { ++rep; }, 0.1f, 0.25f, "Rep");
  EXPECT_TRUE(r->IsInvoking("Once"));
  EXPECT_TRUE(r->IsInvoking());
  world.Steps(60, 1.0 / 60);  // 1 s: repeats at 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rep, 4);
  // A one-time call is no longer pending once it has run.
  EXPECT_FALSE(r->IsInvoking("Once"));
  r->CancelInvoke("Rep");
  world.Steps(30);
  EXPECT_EQ(rep, 4);
  // Due at once, but the owner is destroyed before a frame passes, so the count stays at 4. This
  // also shows that a delay of 0 doesn't call on the spot.
  r->InvokeRepeating([&] { ++rep; }, 0, 0.1f);
  world.Destroy(o);
  world.Steps(30);
  EXPECT_EQ(rep, 4);
  r = world.CreateObject("B")->AddComponent<Recorder>(nullptr, "b");
  // An interval of 0 would never let time move on, so it is refused with an error.
  r->InvokeRepeating([&] {}, 0, 0);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "repeat rate above 0"));
}

TEST(Frame, HooksRunInTheDocumentedPhaseOrder) {
  Journal j;
  engine::testing::World world;
  auto* r = world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
  world.Step(0.02);  // started, so the next frame has every call
  std::vector<engine::Subscription> subs;
  // One name for each phase, in the order of the enum. There must be at least kFramePhaseCount of
  // them, since the loop indexes by phase.
  const char* names[] = {"queue",  "input", "fixed",  "start", "update", "tasks",
                         "tweens", "late",  "layout", "draw",  "eof",    "destroy"};
  for (int p = 0; p < engine::kFramePhaseCount; ++p)
    subs.push_back(
        world.AddFrameHook(static_cast<engine::FramePhase>(p), [&j, n = names[p]] { j.Add(n); }));
  auto task = [&]() -> engine::Task {
    co_await engine::NextFrame();
    j.Add("task");
  };
  r->StartTask(task());
  world.Post([&] { j.Add("posted"); });
  // Clears the lines of the first frame. The posted call isn't lost by this, as it runs only in
  // the next Step.
  j.lines.clear();
  world.Step(0.02);
  // A phase's hooks run after the phase's own work, so "a.Update" stands before "update". "start"
  // has no component line before it because the component started a frame earlier.
  std::vector<std::string> expected{"posted", "queue",        "input",  "a.FixedUpdate", "fixed",
                                    "start",  "a.Update",     "update", "task",          "tasks",
                                    "tweens", "a.LateUpdate", "late",   "layout",        "draw",
                                    "eof",    "destroy"};
  EXPECT_EQ(j.lines, expected);
}

TEST(Frame, AHookMayRemoveItselfAndAddOthers) {
  engine::testing::World world;
  int a = 0, b = 0;
  engine::Subscription sa, sb;
  sa = world.AddFrameHook(engine::FramePhase::Tweens, [&] {
    ++a;
    // Removes the hook while it is running. Its captures are still used on the next line, so the
    // callback has to stay alive until it returns.
    sa.Remove();
    sb = world.AddFrameHook(engine::FramePhase::Tweens, [&] { ++b; });
  });
  world.Steps(3);
  EXPECT_EQ(a, 1);
  // Three frames allow 3 runs, or 2 if a hook added during a phase waits for the next frame;
  // either is accepted.
  EXPECT_GE(b, 2);
}

TEST(Frame, PostIsSafeFromOtherThreads) {
  engine::testing::World world;
  std::atomic<int> posted{0};
  // A plain int is enough: the posted calls only run inside Step, on the test's thread, after the
  // threads were joined.
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) {
        world.Post([&] { ++ran; });
        ++posted;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_TRUE(world.HasPendingFiniteWork());
  world.Step();
  // 4 threads with 250 calls each, and one frame runs the lot.
  EXPECT_EQ(ran, 1000);
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

TEST(Frame, PendingWorkSourcesKeepRunUntilIdleGoing) {
  engine::testing::World world;
  int remaining = 10;
  // Says there is work as long as the counter is above 0. The hook lowers it once per frame, so
  // the run takes ten frames and stops exactly at 0.
  auto src = world.AddPendingWorkSource([&] { return remaining > 0; });
  auto hook = world.AddFrameHook(engine::FramePhase::Tweens, [&] { --remaining; });
  EXPECT_TRUE(world.RunUntilIdle());
  EXPECT_EQ(remaining, 0);
  remaining = 1000000;
  // A million frames don't fit into one second, so the run gives up at its limit and returns
  // false.
  EXPECT_FALSE(world.RunUntilIdle(1.0));
  bool flag = false;
  world.Post([&] { flag = true; });
  // RunUntil watches only its condition, so the source that still reports work doesn't hold it up.
  EXPECT_TRUE(world.RunUntil([&] { return flag; }, 1));
  EXPECT_FALSE(world.RunUntil([] { return false; }, 0.5));
}

TEST(Task, StoppingATaskInsideASubTaskEndsBoth) {
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(nullptr, "a");
  int innerEnded = 0, outerAfter = 0;
  struct Flag {
    int* n;
    // Counts how often the inner task's locals are destroyed; it must be exactly once.
    ~Flag() { ++*n; }
  };
  auto inner = [&]() -> engine::Task {
    Flag f{&innerEnded};
    while (true) co_await engine::WaitRealSeconds(1);
  };
  auto outer = [&]() -> engine::Task {
    co_await inner();
    ++outerAfter;
  };
  auto h = r->StartTask(outer());
  world.Steps(3);
  // The handle is the outer task's, but at that moment the inner one is waiting. Both have to go,
  // and the outer must not carry on as if the inner had finished.
  r->StopTask(h);
  EXPECT_EQ(innerEnded, 1);
  EXPECT_EQ(outerAfter, 0);
  EXPECT_EQ(world.runningTaskCount(), 0u);
  // Frames after the stop would bring out a leftover wake-up of the destroyed tasks.
  world.Steps(3);
}

TEST(Task, WorldOwnedTasksRunWithoutAComponent) {
  engine::testing::World world;
  int n = 0;
  auto t = [&]() -> engine::Task {
    co_await engine::WaitFrames(2);
    ++n;
  };
  // No component owns this task, yet it still counts as work for RunUntilIdle, which would
  // otherwise return before the second frame.
  EXPECT_TRUE(world.StartTask(t()));
  EXPECT_TRUE(world.RunUntilIdle());
  EXPECT_EQ(n, 1);
}

// Something thrown that is not a std::exception (an int, say) is caught and logged like any
// other failure: by a wait condition (the task ends) and by a timed call (the others still run).
TEST(Task, ThrownNonExceptionsEndOnlyTheirTaskOrCall) {
  engine::testing::World world;
  auto* r = world.CreateObject("Thrower")->AddComponent<Recorder>(nullptr, "a");
  // The throw comes from the condition, which is checked while the task is suspended, and not from
  // the task's own body.
  auto bad = [&]() -> engine::Task { co_await engine::WaitUntil([]() -> bool { throw 42; }); };
  int calls = 0, ticks = 0;
  auto good = [&]() -> engine::Task {
    for (int i = 0; i < 3; ++i) {
      co_await engine::NextFrame();
      ++ticks;
    }
  };
  r->StartTask(bad());
  r->StartTask(good());
  // Scheduled ahead of the counting call and due at the same time, so the second call shows that
  // the first one's failure didn't stop the rest.
  world.ScheduleCall([] { throw 7; }, 0.0);
  world.ScheduleCall([&] { ++calls; }, 0.0);
  world.Steps(4);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "A wait condition of a task of"));
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "A timed call threw"));
  EXPECT_EQ(world.runningTaskCount(), 0u);
}
