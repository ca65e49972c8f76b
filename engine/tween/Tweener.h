// A tween of one value through a getter and a setter: floats, vectors, colours, or integers
// (rounded, so the setter serves as a step callback). The start value is read when the tween
// first runs, after its delay, unless it was made a from-tween, which sets its start value at
// once. Value types need +, - and * float; others specialise TweenTraits.
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
struct TweenTraits {
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Times(const T& a, int k) { return a * static_cast<float>(k); }
};

template <>
struct TweenTraits<int> {
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  // The nearest integer (halves to even), so the setter sees whole steps only.
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::nearbyint(a + static_cast<double>(b - a) * t));
  }
  static int Times(int a, int k) { return a * k; }
};

template <>
struct TweenTraits<double> {
  static double Add(double a, double b) { return a + b; }
  static double Sub(double a, double b) { return a - b; }
  static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
  static double Times(double a, int k) { return a * k; }
};

template <typename T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Tweener(TweenManager& manager, Getter getter, Setter setter, T end, float seconds)
      : Tween(manager),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end),
        endParam_(end) {
    duration = seconds;
  }

  // Called once the start and end are known (at start-up, or by From), e.g. to turn an angle
  // the short way round.
  std::function<void(const T& start, T& end)> adjustEnd;

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

  // From now on the tween runs from its end value (or the current value plus it, when
  // relative) to the current value, and the start is shown at once.
  bool MakeFrom(bool relative) override {
    if (IsStarted() || !getter_) return false;
    const T current = getter_();
    start_ = relative ? Traits::Add(current, endParam_) : endParam_;
    end_ = current;
    if (adjustEnd) adjustEnd(start_, end_);
    hasFrom_ = true;
    if (setter_) setter_(start_);
    return true;
  }

  // The end value is an offset from the start value.
  void SetRelative(bool relative) override { relative_ = relative; }

 protected:
  using Traits = TweenTraits<T>;

  void Startup() override {
    if (hasFrom_) return;
    if (getter_) start_ = getter_();
    end_ = relative_ ? Traits::Add(start_, endParam_) : endParam_;
    if (adjustEnd) adjustEnd(start_, end_);
  }

  void ApplyValue(int loop, float eased, float) override {
    if (!setter_) return;
    if (loopType == LoopType::Incremental && loop > 0) {
      const T shift = Traits::Times(Traits::Sub(end_, start_), loop);
      setter_(Traits::Lerp(Traits::Add(start_, shift), Traits::Add(end_, shift), eased));
    } else {
      setter_(Traits::Lerp(start_, end_, eased));
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  T endParam_;
  bool hasFrom_ = false;
  bool relative_ = false;
};

}  // namespace engine
