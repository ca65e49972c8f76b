// The World's list of running frame tasks and where in the frame each is resumed. Used by
// World and Component; game code uses Component::StartTask and the awaitables of Task.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class TaskScheduler {
 public:
  explicit TaskScheduler(World& world) : world_(world) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  TaskHandle Start(Task task, Component* owner);
  void Stop(TaskHandle handle);
  void StopAll(Component* owner);
  void StopEverything();

  void RunFrameWaits();  // tasks phase
  void RunFixedWaits();  // after each fixed step
  void RunEndOfFrame();  // end-of-frame phase

  bool HasFiniteWork() const;
  size_t Count() const;
  uint64_t fixedEpoch() const { return fixedEpoch_; }
  uint64_t endOfFrameEpoch() const { return eofEpoch_; }

 private:
  template <typename Ready>
  void ResumeWhere(Ready&& ready);
  void Resume(detail::TaskState& s);
  void Kill(detail::TaskState& s);
  void Compact();

  World& world_;
  std::vector<std::unique_ptr<detail::TaskState>> tasks_;
  uint64_t nextId_ = 1;
  int iterating_ = 0;
  uint64_t fixedEpoch_ = 0;
  uint64_t eofEpoch_ = 0;
};

}  // namespace engine
