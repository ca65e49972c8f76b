// Easing formulas. Each is written for t in [0, 1]; the InOut forms mirror the In form.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Turns an ease and a progress value into eased progress, without keeping state. EvaluateEase
// settles the ends and the linear cases, splits the ease number into family and form, and hands
// Shape the family's In curve, from which Shape derives Out and InOut.
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own lowest point. They meet at the
// limits: at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1.
float BounceOut(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic In with amplitude a (at least 1) and period p.
float ElasticIn(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s;
  if (a < 1.0f) {
    a = 1.0f;
    s = p / 4.0f;
  } else {
    // This phase shift makes the curve end at exactly 1 for a larger amplitude too. For a = 1 it
    // equals p / 4, the value used above.
    s = p / (2.0f * kPi) * std::asin(1.0f / a);
  }
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In, Out and InOut from one In function.
template <typename F>
float Shape(int form, float t, F in) {
  // For InOut with a square curve, t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
  switch (form) {
    case 0:
      return in(t);
    case 1:
      return 1.0f - in(1.0f - t);
    default:
      return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
  }
}

}  // namespace

float EvaluateEase(Ease ease, float t, const EaseParams& params) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const int n = static_cast<int>(ease);
  if (n <= 1 || n > static_cast<int>(Ease::InOutBounce)) return t;
  // Relies on the enum listing In, Out, InOut in threes from 2 on: OutCubic is 9, so family 2
  // (power 3) and form 1.
  const int family = (n - 2) / 3;  // 0 Sine ... 9 Bounce
  const int form = (n - 2) % 3;    // 0 In, 1 Out, 2 InOut
  switch (family) {
    case 0:
      return Shape(form, t, [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); });
    case 1:
    case 2:
    case 3:
    case 4: {
      const int power = family + 1;
      return Shape(form, t, [power](float x) { return Power(x, power); });
    }
    case 5:
      return Shape(form, t,
                   [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case 6:
      return Shape(form, t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case 7: {
      const float a = params.amplitude;
      const float p = params.period > 0.0f ? params.period : (form == 2 ? 0.45f : 0.3f);
      return Shape(form, t, [a, p](float x) { return ElasticIn(x, a, p); });
    }
    case 8: {
      const float s = form == 2 ? params.overshoot * 1.525f : params.overshoot;
      // At x = 1 the bracket is 1 whatever s is; for small x it is negative, which makes the swing
      // below 0.
      return Shape(form, t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
    }
    default:
      return Shape(form, t, [](float x) { return 1.0f - BounceOut(1.0f - x); });
  }
}

std::optional<Ease> EaseFromNumber(int number) {
  if (number < 0 || number > static_cast<int>(Ease::InOutBounce)) return std::nullopt;
  return static_cast<Ease>(number);
}

}  // namespace engine
