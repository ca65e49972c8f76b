// Shake waypoints: each leg turns roughly back on the previous one, give or take randomness.
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/TweenManager.h"

namespace engine {

ShakeTweener::ShakeTweener(TweenManager& manager, std::function<Vec()> getter,
                           std::function<void(const Vec&)> setter, float seconds,
                           ShakeSettings settings)
    : Tween(manager), getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {
  duration = seconds;
  ease = Ease::Linear;
}

// Goto calls this on the first step, before onStart fires. The whole path is drawn here and
// ApplyValue only interpolates it, so moving backwards retraces the same points.
void ShakeTweener::Startup() {
  if (getter_) start_ = getter_();
  // Bounded so that a very long (or endless) shake cannot ask for billions of waypoints.
  constexpr double kMaxLegs = 10'000;
  // A shake of 0.5 s with vibrato 10 gets 5 legs and so 6 points. A vibrato of zero or less still
  // gets 2 legs, one out and one back. The limit is tested before rounding, so lround never meets
  // a huge value.
  const double wanted = std::max(0, settings_.vibrato) * static_cast<double>(duration);
  const int legs = wanted < kMaxLegs ? std::max(2, static_cast<int>(std::lround(wanted)))
                                     : static_cast<int>(kMaxLegs);
  // The loop below fills only the inner points, so the first and last stay zero and the shake
  // begins and ends on the start value.
  points_.assign(static_cast<size_t>(legs) + 1, Vec{0.0f, 0.0f, 0.0f});
  constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
  float angle = manager_.RandomRange(0.0f, 360.0f);
  float elevation = 0.0f;
  for (int i = 1; i < legs; ++i) {
    if (i > 1) {
      angle += 180.0f + manager_.RandomRange(-settings_.randomness, settings_.randomness);
    }
    if (settings_.shakeZ) elevation = manager_.RandomRange(-90.0f, 90.0f);
    // With 5 legs the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
    const float fade =
        settings_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(legs) : 1.0f;
    const float r = settings_.strength * fade;
    // Shortening the x-y part by the cosine keeps the offset's length at r whatever the elevation.
    const float flat = std::cos(elevation * kDegToRad);
    points_[static_cast<size_t>(i)] = {r * flat * std::cos(angle * kDegToRad),
                                       r * flat * std::sin(angle * kDegToRad),
                                       r * std::sin(elevation * kDegToRad)};
  }
}

void ShakeTweener::ApplyValue(int, float eased, float) {
  if (!setter_ || points_.size() < 2) return;
  const float legs = static_cast<float>(points_.size() - 1);
  const float at = std::clamp(eased, 0.0f, 1.0f) * legs;
  // With 6 points, eased 0.5 gives at = 2.5, halfway along leg 2. At eased 1 the index is held on
  // the last leg with f = 1, so points_[i + 1] stays in range.
  const size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
  const float f = at - static_cast<float>(i);
  const Vec& a = points_[i];
  const Vec& b = points_[i + 1];
  setter_({start_[0] + a[0] + (b[0] - a[0]) * f, start_[1] + a[1] + (b[1] - a[1]) * f,
           start_[2] + a[2] + (b[2] - a[2]) * f});
}

}  // namespace engine
