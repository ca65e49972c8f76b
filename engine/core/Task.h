// Frame tasks: C++20 coroutines that the World resumes at points of the frame.
//
//   engine::Task Blink() {
//     co_await engine::WaitSeconds(1);   // game time
//     ...
//   }
//   TaskHandle h = component->StartTask(Blink());
//
// A task runs synchronously to its first co_await. It belongs to a component (or to the World)
// and stops when the component is disabled or destroyed, on StopTask/StopAllTasks, or when its
// body returns. An exception escaping a task is logged and ends that task only. Awaiting
// another Task runs it as a sub-task and resumes when it ends (its exception propagates).
// A task not started is simply destroyed with its Task object; it never runs.
//
// Lifetimes: a coroutine's parameters are copied into its frame, but a lambda's captures live
// in the lambda object, not in the frame. Write tasks as member or free functions taking what
// they need by value (or keep the lambda alive as long as the task runs).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/Ref.h"

namespace engine {

class World;
class Component;
class TaskScheduler;

namespace detail {
struct TaskPromise;
struct TaskState;
}  // namespace detail

class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise;
  using Handle = std::coroutine_handle<detail::TaskPromise>;

  Task() = default;
  Task(Task&& o) noexcept : h_(o.h_), endless_(o.endless_) { o.h_ = nullptr; }
  Task& operator=(Task&& o) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  // Marks a task that never ends by design (an autosave loop): it doesn't count as pending
  // finite work for RunUntilIdle.
  Task Endless() && {
    endless_ = true;
    return std::move(*this);
  }
  bool valid() const { return h_ != nullptr; }

  // co_await of a Task from inside a task: run it as a sub-task.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  friend struct detail::TaskPromise;
  friend class TaskScheduler;
  explicit Task(Handle h) : h_(h) {}
  Handle h_ = nullptr;
  bool endless_ = false;
};

// Identifies a started task, to stop it. Zero is none.
struct TaskHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TaskHandle&) const = default;
};

enum class WaitKind { None, Frames, GameTime, RealTime, FixedStep, EndOfFrame, Until };

namespace detail {

struct TaskState {
  uint64_t id = 0;
  World* world = nullptr;
  Ref<Component> owner;
  bool hasOwner = false;
  bool endless = false;
  std::coroutine_handle<TaskPromise> root;
  std::coroutine_handle<TaskPromise> current;
  WaitKind wait = WaitKind::None;
  int64_t frame = 0;   // frame in which the wait began (or, for Frames, the frame to resume in)
  double until = 0;    // time to resume at
  uint64_t epoch = 0;  // fixed-step / end-of-frame epoch the wait began in
  std::function<bool()> predicate;
  bool predicateValue = true;  // resume when predicate() == predicateValue
  bool running = false;
  bool stopRequested = false;
  bool dead = false;
};

struct TaskPromise {
  TaskState* state = nullptr;
  std::coroutine_handle<TaskPromise> continuation;
  std::exception_ptr error;

  Task get_return_object() { return Task(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

// Shared by the awaitables below: records the wait in the running task's state.
void BeginWait(std::coroutine_handle<TaskPromise> h, WaitKind kind, double amount,
               std::function<bool()> predicate = nullptr, bool predicateValue = true);

struct WaitAwaiter {
  WaitKind kind;
  double amount;
  std::function<bool()> predicate;
  bool predicateValue = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<TaskPromise> h) {
    BeginWait(h, kind, amount, std::move(predicate), predicateValue);
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

// Resume in the tasks phase of the next frame (or of the frame `frames` from now).
inline detail::WaitAwaiter NextFrame() {
  return {WaitKind::Frames, 1, nullptr};
}
inline detail::WaitAwaiter WaitFrames(int frames) {
  return {WaitKind::Frames, double(frames < 1 ? 1 : frames), nullptr};
}
// Resume after the next fixed step (in the fixed-step phase).
inline detail::WaitAwaiter WaitFixedStep() {
  return {WaitKind::FixedStep, 0, nullptr};
}
// Resume once `seconds` of game time (scaled) have passed; never before the next frame.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {WaitKind::GameTime, seconds, nullptr};
}
// Resume once `seconds` of real time (unscaled) have passed; never before the next frame.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {WaitKind::RealTime, seconds, nullptr};
}
// Resume at the end of this frame (after drawing, before deferred destruction).
inline detail::WaitAwaiter WaitEndOfFrame() {
  return {WaitKind::EndOfFrame, 0, nullptr};
}
// Resume in the first later frame's tasks phase where the predicate holds (or no longer holds).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, std::move(predicate), true};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, std::move(predicate), false};
}

}  // namespace engine
