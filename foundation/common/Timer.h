// Delayed, repeating and end-of-frame calls for code with no frame-driven object of its own,
// and a queue of calls that wait for a moment without dialogs. Everything runs as tasks on one
// persistent object "Timer[auto]" (a UI::Timer component kept across scene loads), created in
// the current world at the first use; the tasks outlive the scene and whoever asked for them,
// so callbacks check their own state. Game-time waits stand still while the time scale is 0;
// real-time waits don't. Main thread only.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "foundation/common/DialogProbe.h"

namespace UI {

class Timer : public engine::Component {
 public:
  // The instance of the current world, made on first use.
  static Timer* Ins();

  // Calls `cb` once after `time` seconds; at once, before returning (with no handle), when
  // `time` is not above 0.
  static engine::TaskHandle Schedule(std::function<void()> cb, float time, bool realTime = false);
  // Calls `cb` every `time` seconds, the first time after one interval, until stopped; nothing
  // at all when `time` is not above 0.
  static engine::TaskHandle LoopTask(std::function<void()> cb, float time, bool realTime = false);
  // Calls `cb` at the end of the current frame, after it is drawn.
  static engine::TaskHandle EndOfFrame(std::function<void()> cb);
  static engine::TaskHandle StartCoroutineByThis(engine::Task task);
  // Stops a task started here; a none handle is ignored.
  static void StopByThis(engine::TaskHandle handle);

  // Queues `cb` to run once no dialog is open. The first call of a batch starts the waiting
  // task with its `wait` (seconds of real time before the first check); later calls while it
  // runs only queue.
  static void WaitDialog(std::function<void()> cb, float wait = 0);
  static bool IsDialogShow();
  static void SetDialogProbe(DialogProbe probe);
  static size_t WaitQueueCount();

 private:
  engine::Task WaitDialogTask(float wait);
  std::deque<std::function<void()>> waitQueue_;
};

}  // namespace UI
