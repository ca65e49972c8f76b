// Timed calls of the World (Invoke, InvokeRepeating, delayed destroy): fired in the tasks
// phase, before tasks, at most once per frame each. Calls owned by a component end silently
// when it dies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class World;

class TimerQueue {
 public:
  explicit TimerQueue(World& world) : world_(world) {}

  uint64_t Add(std::function<void()> fn, double delay, double interval, Component* owner,
               bool realTime, std::string name);
  void Cancel(uint64_t id);
  void CancelOwned(const Component* owner, std::string_view name);
  bool HasOwned(const Component* owner, std::string_view name) const;
  void Run();
  bool HasFiniteWork() const;  // one-shot calls pending
  void Clear() { timers_.clear(); }

 private:
  struct Timer {
    uint64_t id;
    Ref<Component> owner;
    bool hasOwner;
    std::string name;
    std::function<void()> fn;
    double due;
    double interval;  // <= 0: once
    bool realTime;
    bool cancelled = false;
  };
  bool Matches(const Timer& t, const Component* owner, std::string_view name) const;

  World& world_;
  std::vector<Timer> timers_;
  uint64_t nextId_ = 1;
  int iterating_ = 0;
};

}  // namespace engine
