// Asynchronous loads that finish on a later frame. A load is queued when it is asked for and
// done by the Tick() of its owner (Resources, AssetBundles) in a later frame; its callback runs
// there, on the main thread. Work queued while a Tick runs waits for the next Tick, so a load
// never completes in the frame that asked for it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// The handle of one asynchronous load: done flag and result (none until done).
template <class T>
class AsyncLoad {
 public:
  bool IsDone() const { return done_; }
  const T& Result() const { return result_; }

  // Called by the owner when the work is done.
  void Complete(T result) {
    result_ = std::move(result);
    done_ = true;
  }

 private:
  T result_{};
  bool done_ = false;
};

// A FIFO of work run by Tick(). Only what was queued before a Tick started runs in it.
class PendingWork {
 public:
  void Post(std::function<void()> job) { jobs_.push_back(std::move(job)); }
  // Runs the jobs queued so far; returns how many ran.
  size_t Tick() {
    size_t n = jobs_.size();
    for (size_t i = 0; i < n && !jobs_.empty(); ++i) {
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      job();
    }
    return n;
  }
  size_t Pending() const { return jobs_.size(); }

 private:
  std::deque<std::function<void()>> jobs_;
};

}  // namespace engine
