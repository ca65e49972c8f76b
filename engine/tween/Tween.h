// The timeline shared by every tween and sequence: duration, delay, loops, ease, callbacks and
// the clock that moves through them. Concrete kinds (Tweener, ShakeTweener, Sequence) only say
// how a point of the timeline becomes values. Callers never hold a Tween: they get a
// TweenHandle from the TweenManager, which owns every tween and frees it when it is killed.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine {

// How a looping tween repeats. The numbers are stored in data and never change.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

class Sequence;
class TweenManager;

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- settings ----
  float duration = 0.0f;  // seconds of one loop
  float delay = 0.0f;     // seconds before the first loop (once, not per loop)
  int loops = 1;          // number of loops; -1 = endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  EaseParams easeParams;
  std::function<float(float)> easeCurve;  // when set, replaces `ease`
  bool realTime = false;                  // runs on unscaled time
  bool autoKill = true;                   // killed when complete
  uint64_t target = 0;                    // what it animates (0 = nothing in particular)
  std::function<bool()> alive;            // false once the target is gone: ends silently

  std::function<void()> onStart;         // once, when it first runs (after the delay)
  std::function<void()> onUpdate;        // after every step
  std::function<void()> onStepComplete;  // at the end of every loop
  std::function<void()> onComplete;      // at the end of the last loop
  std::function<void()> onKill;          // when killed, unless its target died
  std::function<void()> onRewind;        // when played backwards back to its start

  // ---- state ----
  bool IsEndless() const { return loops < 0 && duration > 0.0f; }
  // Length of all loops after the delay; infinity for endless tweens.
  double FullDuration() const;
  double Elapsed() const { return elapsed_; }
  int CompletedLoops() const { return completedLoops_; }
  bool IsStarted() const { return started_; }
  bool IsComplete() const { return complete_; }
  bool IsKilled() const { return killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsNested() const { return parent_ != nullptr; }
  bool IsBackwards() const { return backwards_; }
  bool IsTargetAlive() const { return !alive || alive(); }

  // Moves the clock (time after the delay) to `to`, clamped to [0, FullDuration()], applying
  // values and firing callbacks on the way. Starts the tween first when it has not run yet.
  void Goto(double to);

  // Value before any loop runs when created as a from-tween: see Tweener.
  virtual bool MakeFrom(bool relative);
  virtual void SetRelative(bool relative) { (void)relative; }

 protected:
  explicit Tween(TweenManager& manager) : manager_(manager) {}

  // The first time the tween runs: read start values.
  virtual void Startup() {}
  // Shows the timeline at eased progress `eased` of loop `loop` (`linear` is the uneased
  // progress, both already reversed for the backward half of a yoyo).
  virtual void ApplyValue(int loop, float eased, float linear) = 0;
  // A new loop begins (forward) or the clock moved back into loop `loop` (backward).
  virtual void OnLoopEntered(int loop, bool forward) { (void)loop, (void)forward; }
  // The clock went back to before the start (restart, rewind).
  virtual void OnClockReset() {}

  TweenManager& manager_;
  void Fire(const std::function<void()>& callback);

 private:
  friend class TweenManager;
  friend class TweenHandle;
  friend class Sequence;

  int LoopOf(double t) const;
  double PositionIn(double t, int loop) const;
  void ApplyAt(int loop, double position);
  void ResetClock();

  uint64_t id_ = 0;
  Sequence* parent_ = nullptr;
  double elapsed_ = 0.0;
  double delayElapsed_ = 0.0;
  int completedLoops_ = 0;
  bool started_ = false;
  bool delayDone_ = false;
  bool complete_ = false;
  bool completeFired_ = false;
  bool killed_ = false;
  bool playing_ = true;
  bool backwards_ = false;
};

}  // namespace engine
