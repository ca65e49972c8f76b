// Frame tasks: the coroutine plumbing (sub-tasks, waits) and the scheduler that resumes them.
#include "engine/core/Task.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/World.h"

namespace engine {

// ============================================================ Task

Task& Task::operator=(Task&& o) noexcept {
  // Without the self-check the frame would be destroyed and then kept. Clearing o.h_ leaves one
  // Task responsible for destroying it.
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    endless_ = o.endless_;
    o.h_ = nullptr;
  }
  return *this;
}

// Start clears h_, so a started root is left to the scheduler. An awaited sub-task is still held
// by its Task object, so destroying the parent's frame destroys the sub-task's frame too.
Task::~Task() {
  if (h_) h_.destroy();
}

// Links the sub-task to its parent and shares the parent's TaskState, so a wait at any depth is
// recorded in the one state the scheduler looks at.
std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
  auto& p = h_.promise();
  p.state = parent.promise().state;
  p.continuation = parent;
  if (p.state) p.state->current = h_;
  return h_;  // run the sub-task now, up to its first wait
}

// Runs in the parent once the sub-task has ended, so its exception surfaces at the parent's
// co_await.
void Task::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

namespace detail {

// Hands control straight to the awaiting parent. A root has no continuation, so the no-op handle
// returns control to Resume. The frame stays suspended here, which lets done() and error still be
// read.
std::coroutine_handle<> TaskPromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<TaskPromise> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void BeginWait(std::coroutine_handle<TaskPromise> h, WaitKind kind, double amount,
               std::function<bool()> predicate, bool predicateValue) {
  TaskState* s = h.promise().state;
  if (!s) return;  // a task that was never started can't reach here
  const Time& t = s->world->time();
  // Waits may begin in a nested sub-task, so the innermost coroutine is the one to resume, not the
  // root.
  s->current = h;
  s->wait = kind;
  // Time and predicate waits compare against this frame, so even WaitSeconds(0) lasts until a
  // later one.
  s->frame = t.frameCount;
  switch (kind) {
    case WaitKind::Frames:
      s->frame = t.frameCount + static_cast<int64_t>(amount);
      break;
    case WaitKind::GameTime:
      s->until = t.time + amount;
      break;
    case WaitKind::RealTime:
      s->until = t.unscaledTime + amount;
      break;
    case WaitKind::FixedStep:
      // Epochs tell earlier waits from those begun during a pass: a wait recorded at epoch 3
      // resumes in pass 4, and if the task waits again there it records 4 and is left for pass 5.
      s->epoch = s->world->taskScheduler().fixedEpoch();
      break;
    case WaitKind::EndOfFrame:
      s->epoch = s->world->taskScheduler().endOfFrameEpoch();
      break;
    case WaitKind::Until:
      s->predicate = std::move(predicate);
      s->predicateValue = predicateValue;
      break;
    case WaitKind::None:
      break;
  }
}

}  // namespace detail

// ============================================================ TaskScheduler

namespace {
// Accumulated frame times carry rounding; a wait of 1 s over ten 0.1 s frames must end.
constexpr double kTimeEpsilon = 1e-7;

std::string OwnerName(const detail::TaskState& s) {
  if (!s.hasOwner) return "the world";
  Component* c = s.owner.Get();
  return c ? "'" + c->name() + "'" : "a destroyed component";
}
}  // namespace

TaskScheduler::~TaskScheduler() {
  StopEverything();
}

TaskHandle TaskScheduler::Start(Task task, Component* owner) {
  if (!task.h_) return {};
  if (owner && !owner->isActiveAndEnabled()) {
    LogError(
        "[Task] A task can't start on '" + owner->name() +
        "': its component is disabled, inactive or destroyed. Start it from OnEnable or later.");
    return {};  // `task` is destroyed unrun
  }
  auto state = std::make_unique<detail::TaskState>();
  state->id = nextId_++;
  state->world = &world_;
  state->owner = owner;
  state->hasOwner = owner != nullptr;
  state->endless = task.endless_;
  state->root = task.h_;
  state->current = task.h_;
  // The scheduler owns the frame from here; otherwise the Task parameter would destroy it on
  // return.
  task.h_ = nullptr;
  state->root.promise().state = state.get();
  if (owner) ++owner->taskCount_;
  detail::TaskState& s = *state;
  tasks_.push_back(std::move(state));
  // Taken before Resume, because a task that finishes at once may have its state freed there. The
  // handle then matches nothing and Stop ignores it.
  TaskHandle handle{s.id};
  Resume(s);
  return handle;
}

void TaskScheduler::Resume(detail::TaskState& s) {
  // Cleared before resuming, since the coroutine may record its next wait before resume() returns.
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  s.running = true;
  s.current.resume();
  s.running = false;
  // Errors are logged before Kill, which clears the owner that OwnerName needs. Kill may also free
  // s, so nothing may touch s after it.
  if (s.root.done()) {
    if (auto err = s.root.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        LogError("[Task] A task of " + OwnerName(s) + " ended with an exception: " + e.what());
      } catch (...) {
        LogError("[Task] A task of " + OwnerName(s) + " ended with an unknown exception");
      }
    }
    Kill(s);
  } else if (s.stopRequested) {
    Kill(s);
  }
}

// Ends a task once, however often it is called. Destroying a coroutine that isn't suspended is
// undefined, so a running task is only marked and Resume finishes the job.
void TaskScheduler::Kill(detail::TaskState& s) {
  if (s.dead) return;
  if (s.running) {  // stopped from inside itself: end once it suspends
    s.stopRequested = true;
    return;
  }
  // Set before the frame is destroyed, so a local's destructor that stops this same task returns
  // at once.
  s.dead = true;
  if (s.hasOwner)
    if (Component* c = s.owner.Get()) --c->taskCount_;
  s.hasOwner = false;  // the count is settled even if the owner dies later
  auto root = s.root;
  s.root = nullptr;
  s.current = nullptr;
  s.predicate = nullptr;
  if (root) root.destroy();  // runs the destructors of the task's locals
  // During a pass the dead entry stays in place, because erasing would shift the indexes being
  // walked.
  if (iterating_ == 0) Compact();
}

void TaskScheduler::Compact() {
  std::erase_if(tasks_, [](const auto& s) { return s->dead; });
}

// Ids count up and aren't reused, so a handle to an ended task can't stop a newer one.
void TaskScheduler::Stop(TaskHandle handle) {
  if (!handle) return;
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->id == handle.id) {
      Kill(*tasks_[i]);
      return;
    }
}

void TaskScheduler::StopAll(Component* owner) {
  if (!owner || owner->taskCount_ == 0) return;
  // Holds off Compact while Kill runs destructors that may stop other tasks. It is a counter
  // because passes can nest; the outermost one compacts.
  ++iterating_;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    auto& s = *tasks_[i];
    if (!s.dead && s.hasOwner && s.owner == Ref<Component>(owner)) Kill(s);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void TaskScheduler::StopEverything() {
  ++iterating_;
  for (size_t i = 0; i < tasks_.size(); ++i) Kill(*tasks_[i]);
  --iterating_;
  if (iterating_ == 0) Compact();
}

// Shared pass behind the three Run methods: ends tasks whose owner is gone, asks ready about the
// others and resumes those it accepts. An exception from ready ends that task and the pass goes
// on.
template <typename Ready>
void TaskScheduler::ResumeWhere(Ready&& ready) {
  ++iterating_;
  // Tasks started while resuming wait for a later frame, so the count taken here is enough.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
    detail::TaskState& s = *tasks_[i];
    // A task can be running here when its own code causes a nested pass; resuming it again would
    // be undefined.
    if (s.dead || s.running) continue;
    if (s.hasOwner && !s.owner) {  // owner gone without telling us: end silently
      Kill(s);
      continue;
    }
    bool go = false;
    try {
      go = ready(s);
    } catch (const std::exception& e) {
      LogError("[Task] A wait condition of a task of " + OwnerName(s) + " threw: " + e.what());
      Kill(s);
      continue;
    } catch (...) {
      LogError("[Task] A wait condition of a task of " + OwnerName(s) +
               " threw something that is not a std::exception");
      Kill(s);
      continue;
    }
    if (go) Resume(s);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void TaskScheduler::RunFrameWaits() {
  const Time& t = world_.time();
  ResumeWhere([&](detail::TaskState& s) {
    switch (s.wait) {
      case WaitKind::Frames:
        // WaitFrames(3) begun in frame 10 stored 13, so it resumes in frame 13.
        return t.frameCount >= s.frame;
      case WaitKind::GameTime:
        return t.frameCount > s.frame && t.time + kTimeEpsilon >= s.until;
      case WaitKind::RealTime:
        return t.frameCount > s.frame && t.unscaledTime + kTimeEpsilon >= s.until;
      case WaitKind::Until:
        // The frame test comes first, so the predicate isn't called in the frame the wait began.
        // WaitWhile stores false as the value to match.
        return t.frameCount > s.frame && s.predicate && s.predicate() == s.predicateValue;
      default:
        return false;
    }
  });
}

void TaskScheduler::RunFixedWaits() {
  // Raised before comparing, so every wait recorded before this pass has a smaller epoch.
  uint64_t epoch = ++fixedEpoch_;
  ResumeWhere(
      [&](detail::TaskState& s) { return s.wait == WaitKind::FixedStep && s.epoch < epoch; });
}

void TaskScheduler::RunEndOfFrame() {
  uint64_t epoch = ++eofEpoch_;
  ResumeWhere(
      [&](detail::TaskState& s) { return s.wait == WaitKind::EndOfFrame && s.epoch < epoch; });
}

// Endless tasks are left out, or an autosave loop would count as pending work forever.
bool TaskScheduler::HasFiniteWork() const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [](const auto& s) { return !s->dead && !s->endless; });
}

// Dead entries may linger until Compact, so the vector's size can be too high.
size_t TaskScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& s) { return !s->dead; }));
}

}  // namespace engine
