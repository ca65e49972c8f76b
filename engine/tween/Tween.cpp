// The shared timeline: loop arithmetic, the walk across loop boundaries and callbacks.
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// More loop boundaries than this in one step (a long pause of an endless tween) are jumped
// over: their step callbacks are not worth a frozen frame.
constexpr int kMaxBoundariesPerStep = 64;
constexpr double kSnap = 1e-6;
}  // namespace

double Tween::FullDuration() const {
  if (duration <= 0.0f) return 0.0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * (loops < 1 ? 1 : loops);
}

int Tween::LoopOf(double t) const {
  if (duration <= 0.0f) return 0;
  const double full = FullDuration();
  if (t >= full) return (loops < 1 ? 1 : loops) - 1;
  return static_cast<int>(std::floor(t / duration));
}

double Tween::PositionIn(double t, int loop) const {
  if (duration <= 0.0f) return 0.0;
  if (t >= FullDuration()) return duration;
  return t - static_cast<double>(loop) * duration;
}

void Tween::ApplyAt(int loop, double position) {
  float linear = duration > 0.0f ? static_cast<float>(position / duration) : 1.0f;
  if (linear > 1.0f) linear = 1.0f;
  if (linear < 0.0f) linear = 0.0f;
  if (loopType == LoopType::Yoyo && (loop % 2) == 1) linear = 1.0f - linear;
  float eased;
  if (easeCurve) {
    eased = linear <= 0.0f ? 0.0f : (linear >= 1.0f ? 1.0f : easeCurve(linear));
    // A curve may not end exactly at 1; the end of a loop still lands on the end value.
    if (linear >= 1.0f) eased = easeCurve(1.0f);
  } else {
    eased = EvaluateEase(ease == Ease::Unset ? manager_.defaultEase : ease, linear, easeParams);
  }
  ApplyValue(loop, eased, linear);
}

void Tween::Goto(double to) {
  if (killed_) return;
  if (!started_) {
    started_ = true;
    Startup();
    Fire(onStart);
    if (killed_) return;
  }
  const double full = FullDuration();
  if (!(to > 0.0)) to = 0.0;  // also catches NaN
  if (to > full - kSnap) to = full;
  if (duration > 0.0f) {
    // Stepping by float frame times lands a hair off loop boundaries: snap onto them.
    const double k = std::round(to / duration);
    if (std::abs(to - k * duration) < kSnap) to = k * duration;
  }

  int loop = LoopOf(elapsed_);
  const int target = LoopOf(to);
  if (to >= elapsed_) {
    if (target - loop > kMaxBoundariesPerStep) loop = target - 1;
    while (loop < target) {
      ApplyAt(loop, duration);
      elapsed_ = static_cast<double>(loop + 1) * duration;
      completedLoops_ = loop + 1;
      Fire(onStepComplete);
      if (killed_) return;
      ++loop;
      OnLoopEntered(loop, true);
      if (killed_) return;
    }
  } else {
    complete_ = false;
    completeFired_ = false;
    if (loop - target > kMaxBoundariesPerStep) loop = target + 1;
    while (loop > target) {
      ApplyAt(loop, 0.0);
      --loop;
      completedLoops_ = loop;
      OnLoopEntered(loop, false);
      if (killed_) return;
    }
  }
  ApplyAt(target, PositionIn(to, target));
  elapsed_ = to;
  if (killed_) return;
  Fire(onUpdate);
  if (killed_) return;
  if (to >= full && !completeFired_) {
    complete_ = true;
    completeFired_ = true;
    completedLoops_ = loops < 1 ? 1 : loops;
    Fire(onStepComplete);
    if (killed_) return;
    Fire(onComplete);
  }
}

bool Tween::MakeFrom(bool relative) {
  (void)relative;
  return false;
}

void Tween::ResetClock() {
  elapsed_ = 0.0;
  delayElapsed_ = 0.0;
  delayDone_ = false;
  completedLoops_ = 0;
  complete_ = false;
  completeFired_ = false;
  OnClockReset();
}

void Tween::Fire(const std::function<void()>& callback) {
  if (!callback) return;
  // Copy first: the callback may replace or clear itself through its handle.
  auto call = callback;
  try {
    call();
  } catch (const std::exception& e) {
    LogError(std::string("[Tween] a tween callback threw: ") + e.what());
  } catch (...) {
    LogError("[Tween] a tween callback threw an unknown exception");
  }
}

}  // namespace engine
