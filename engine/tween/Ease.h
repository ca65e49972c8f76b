// Easing functions with a fixed numbering: templates and scenes store eases as these numbers,
// so the values never change. Unset (0) means "the facility's default ease". Curve eases (a
// keyframe curve or any function of t) are set on a tween directly, not through this enum.
#pragma once

#include <optional>

namespace engine {

enum class Ease : int {
  Unset = 0,
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Shape parameters of the eases that take them.
struct EaseParams {
  float overshoot = 1.70158f;  // Back: how far past the end it swings
  float amplitude = 1.0f;      // Elastic: height of the swings (below 1 counts as 1)
  float period = 0.0f;         // Elastic: period of the oscillation (0 = 0.3, InOut 0.45)
};

// Eased progress for t in [0, 1]. Every ease maps 0 to 0 and 1 to 1 (Back and Elastic leave
// [0, 1] in between). Unset evaluates as Linear here; the tween manager substitutes its
// default before calling.
float EvaluateEase(Ease ease, float t, const EaseParams& params = {});

// The ease stored under `number` in data, or none when the number is not one of ours.
std::optional<Ease> EaseFromNumber(int number);

}  // namespace engine
