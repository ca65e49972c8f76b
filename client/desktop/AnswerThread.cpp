#include "client/desktop/AnswerThread.h"

#include <chrono>

#include "engine/core/World.h"

namespace GameClient {

AnswerThread::AnswerThread(engine::World& world) : world_(world) {
  pending_ = world_.AddPendingWorkSource([inFlight = inFlight_] { return *inFlight > 0; });
  drainHook_ = world_.AddFrameHook(engine::FramePhase::Destroy, [this] { Drain(); });
  thread_ = std::thread([this] { Run(); });
}

AnswerThread::~AnswerThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AnswerThread::Send(std::function<void()> fn) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
    ++*inFlight_;
  }
  wake_.notify_one();
}

void AnswerThread::Drain() {
  std::unique_lock<std::mutex> lock(mutex_);
  drained_.wait_for(lock, std::chrono::seconds(2), [this] { return *inFlight_ == 0; });
}

void AnswerThread::Run() {
  while (true) {
    std::function<void()> fn;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      fn = std::move(queue_.front());
      queue_.pop_front();
    }
    world_.Post(std::move(fn));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --*inFlight_;
    }
    drained_.notify_all();
  }
}

}  // namespace GameClient
