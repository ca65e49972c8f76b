// The desktop device's own thread, standing for the Android side's: answers are handed to it
// and it passes them to the game's main thread through World::Post, as a real device's
// answers would arrive. At the end of every frame the main thread waits until the thread has
// posted what it was given, so an answer given during frame N (or before it) runs at the start
// of frame N + 1, the same frame in every run: a test on an injected clock never races it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Subscription.h"

namespace engine {
class World;
}

namespace GameClient {

class AnswerThread {
 public:
  explicit AnswerThread(engine::World& world);
  ~AnswerThread();  // answers not yet posted are dropped
  AnswerThread(const AnswerThread&) = delete;
  AnswerThread& operator=(const AnswerThread&) = delete;

  // `fn` runs on the main thread in a later frame. Must not capture what may die first.
  void Send(std::function<void()> fn);

 private:
  void Run();
  // Waits until every answer given so far is posted (bounded, should the thread be stuck).
  void Drain();

  engine::World& world_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::deque<std::function<void()>> queue_;
  bool stop_ = false;
  std::shared_ptr<std::atomic<int>> inFlight_ = std::make_shared<std::atomic<int>>(0);
  engine::Subscription pending_;
  engine::Subscription drainHook_;
  std::thread thread_;
};

}  // namespace GameClient
