// Timed calls: one-shot and repeating, on game or real time.
#include "engine/core/TimerQueue.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Summed frame times carry rounding, so a call due at 1 s may see a clock just below 1.
constexpr double kTimeEpsilon = 1e-7;
}

uint64_t TimerQueue::Add(std::function<void()> fn, double delay, double interval, Component* owner,
                         bool realTime, std::string name) {
  const Time& t = world_.time();
  double now = realTime ? t.unscaledTime : t.time;
  uint64_t id = nextId_++;
  // hasOwner tells a call that had no owner from one whose owner has died; the Ref reads as none
  // in both cases. A negative delay counts as zero.
  timers_.push_back({id, Ref<Component>(owner), owner != nullptr, std::move(name), std::move(fn),
                     now + std::max(0.0, delay), interval, realTime});
  return id;
}

void TimerQueue::Cancel(uint64_t id) {
  // Marks without erasing, so a call that cancels timers while Run is firing doesn't shift the
  // indexes. Run erases them at its end.
  for (auto& t : timers_)
    if (t.id == id) t.cancelled = true;
}

bool TimerQueue::Matches(const Timer& t, const Component* owner, std::string_view name) const {
  // Without the hasOwner test a null owner would match unowned calls. An empty name matches all of
  // the owner's calls.
  return !t.cancelled && t.hasOwner && t.owner.Get() == owner && (name.empty() || t.name == name);
}

void TimerQueue::CancelOwned(const Component* owner, std::string_view name) {
  for (auto& t : timers_)
    if (Matches(t, owner, name)) t.cancelled = true;
}

bool TimerQueue::HasOwned(const Component* owner, std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return Matches(t, owner, name); });
}

void TimerQueue::Run() {
  const Time& time = world_.time();
  ++iterating_;
  size_t n = timers_.size();  // calls added while firing wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Timer& t = timers_[i];
    if (t.cancelled) continue;
    if (t.hasOwner && !t.owner) {
      t.cancelled = true;
      continue;
    }
    double now = t.realTime ? time.unscaledTime : time.time;
    if (now + kTimeEpsilon < t.due) continue;
    // Steps from the due time, not from now, so late frames add no drift. With interval 0.5, due
    // 1.0 and now 1.7 it fires once and is next due at 1.5, which the following Run catches up. A
    // one-shot is retired before it runs.
    if (t.interval > 0)
      t.due += t.interval;
    else
      t.cancelled = true;
    auto fn = t.fn;  // the vector may grow while it runs
    try {
      fn();
    } catch (const std::exception& e) {
      LogError(std::string("[Engine] A timed call threw: ") + e.what());
      // Indexed afresh because t may dangle if the call added timers. A repeating call that throws
      // is not repeated.
      timers_[i].cancelled = true;
    } catch (...) {
      LogError("[Engine] A timed call threw something that is not a std::exception");
      timers_[i].cancelled = true;
    }
  }
  --iterating_;
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

// Repeating calls don't count, nor do those whose owner is gone, since Run will drop them unfired.
bool TimerQueue::HasFiniteWork() const {
  return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) {
    return !t.cancelled && t.interval <= 0 && !(t.hasOwner && !t.owner);
  });
}

}  // namespace engine
