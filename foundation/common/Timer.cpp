/*
 * Turns delayed calls into coroutines run by one component per world. Ins() finds that component
 * through a slot attached to the world and makes it when the slot holds no live timer; stopping
 * and counting only look it up. The dialog probe is shared by the whole process, while each timer
 * has its own queue of waiting calls, drained by a task that asks the probe before each call.
 */
#include "foundation/common/Timer.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace UI {
namespace {

// The world's timer, kept beside the world so that each world has its own.
struct TimerSlot {
  engine::Ref<Timer> timer;
};

// The page stack's answer, plugged in at start-up.
DialogProbe& Probe() {
  static DialogProbe probe;
  return probe;
}

// The callback is taken by value so that it lives in the coroutine's frame for as long as the wait
// lasts; a reference could outlive what it refers to.
engine::Task ScheduleTask(std::function<void()> cb, float time, bool realTime) {
  if (realTime) {
    co_await engine::WaitRealSeconds(time);
  } else {
    co_await engine::WaitSeconds(time);
  }
  if (cb) cb();
}

engine::Task LoopBody(std::function<void()> cb, float time, bool realTime) {
  while (true) {
    if (realTime) {
      co_await engine::WaitRealSeconds(time);
    } else {
      co_await engine::WaitSeconds(time);
    }
    if (cb) cb();
  }
}

engine::Task EndOfFrameTask(std::function<void()> cb) {
  co_await engine::WaitEndOfFrame();
  if (cb) cb();
}

}  // namespace

Timer* Timer::Ins() {
  engine::World* world = engine::World::Current();
  if (!world) throw std::logic_error("UI::Timer: no world");
  TimerSlot& slot = world->Extension<TimerSlot>();
  if (Timer* timer = slot.timer.Get()) return timer;
  engine::Object* go = world->CreateObject("Timer[auto]");
  world->KeepAcrossLoads(go);
  Timer* timer = go->AddComponent<Timer>();
  slot.timer = timer;
  return timer;
}

namespace {
// The current world's timer, or none; never makes one.
Timer* Existing() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  const TimerSlot* slot = world->FindExtension<TimerSlot>();
  return slot ? slot->timer.Get() : nullptr;
}
}  // namespace

engine::TaskHandle Timer::Schedule(std::function<void()> cb, float time, bool realTime) {
  // This path never reaches Ins(), so it makes no timer and works without a current world.
  if (time <= 0) {
    if (cb) cb();
    return {};
  }
  return Ins()->StartTask(ScheduleTask(std::move(cb), time, realTime));
}

engine::TaskHandle Timer::LoopTask(std::function<void()> cb, float time, bool realTime) {
  if (time <= 0) return {};
  return Ins()->StartTask(LoopBody(std::move(cb), time, realTime).Endless());
}

engine::TaskHandle Timer::EndOfFrame(std::function<void()> cb) {
  return Ins()->StartTask(EndOfFrameTask(std::move(cb)));
}

engine::TaskHandle Timer::StartCoroutineByThis(engine::Task task) {
  return Ins()->StartTask(std::move(task));
}

void Timer::StopByThis(engine::TaskHandle handle) {
  if (!handle) return;
  // The lookup makes no timer: when none exists, there is no task to stop.
  if (Timer* timer = Existing()) timer->StopTask(handle);
}

bool Timer::IsDialogShow() {
  const DialogProbe& probe = Probe();
  return probe ? probe() : false;
}

void Timer::SetDialogProbe(DialogProbe probe) {
  Probe() = std::move(probe);
}

size_t Timer::WaitQueueCount() {
  Timer* timer = Existing();
  return timer ? timer->waitQueue_.size() : 0;
}

void Timer::WaitDialog(std::function<void()> cb, float wait) {
  Timer* timer = Ins();
  // Read before the push, because a queue that was empty is what makes this call start a task.
  const bool start = timer->waitQueue_.empty();
  timer->waitQueue_.push_back(std::move(cb));
  // Queued before the task starts, so a task that runs to its first wait sees it.
  if (start) timer->StartTask(timer->WaitDialogTask(wait));
}

engine::Task Timer::WaitDialogTask(float wait) {
  co_await engine::NextFrame();
  // The extra second comes on top of `wait`: 2 means about 3 real seconds before the first check,
  // 0 about 1.
  if (wait > 0) {
    co_await engine::WaitRealSeconds(wait);
    co_await engine::WaitRealSeconds(1);
  } else {
    co_await engine::WaitRealSeconds(1);
  }
  while (!waitQueue_.empty()) {
    // Asked again before each call, so a dialog opened by one callback holds back those queued
    // behind it. While one is open, the question is repeated every half second.
    if (IsDialogShow()) {
      co_await engine::WaitRealSeconds(0.5);
      continue;
    }
    // Taken off the queue before it runs, since the callback may itself push to the same queue.
    std::function<void()> cb = std::move(waitQueue_.front());
    waitQueue_.pop_front();
    if (cb) cb();
  }
}

}  // namespace UI
