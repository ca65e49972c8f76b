// Keyframe curve evaluation: cubic Hermite between keys, wrap modes outside.
#include "engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Evaluates a curve through keys that are kept in time order. Evaluate deals with curves that have
// no usable span, folds a time outside the keys back into their range by the wrap modes, and
// passes it to EvaluateInside, which finds the segment by binary search and therefore depends on
// that order. The stable sort here and the insertion in AddKey both leave keys of equal time in
// order of arrival, which is what makes a jump go the intended way.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so they get a flat slope. With the same slope at both ends
  // the cubic reduces to a straight line.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
  // The upper bound lies after keys of the same time: adding time 1 to keys at 0, 1, 1 returns
  // index 3.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
  if (index < 0 || index >= length()) return;
  const Keyframe* prev = index > 0 ? &keys_[index - 1] : nullptr;
  const Keyframe* next = index + 1 < length() ? &keys_[index + 1] : nullptr;
  Keyframe& k = keys_[index];
  float slope = 0;
  // An end key lacks a neighbour and so becomes flat. Between neighbours (0, 0) and (2, 4) the
  // slope is 2, whatever the key's own value.
  if (prev && next && next->time != prev->time) {
    slope = (next->value - prev->value) / (next->time - prev->time);
  }
  k.inTangent = k.outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_[0].value;
  float first = keys_.front().time, last = keys_.back().time;
  float span = last - first;
  // With all keys at one time there is no span to wrap in, and fmod by zero would give NaN.
  if (!(span > 0)) return time < first ? keys_.front().value : keys_.back().value;
  if (std::isnan(time)) return keys_.front().value;

  auto wrap = [&](WrapMode mode, float t) {
    switch (mode) {
      case WrapMode::Clamp:
        return std::clamp(t, first, last);
      case WrapMode::Loop: {
        float u = std::fmod(t - first, span);
        // fmod keeps the sign of its first argument. For keys from 0 to 2, time -0.5 gives -0.5,
        // then 1.5.
        if (u < 0) u += span;
        return first + u;
      }
      case WrapMode::PingPong: {
        float u = std::fmod(t - first, 2 * span);
        if (u < 0) u += 2 * span;
        // One period is there and back. For keys from 0 to 2, time 3 gives u = 3, which is past
        // the span and folds to 4 - 3 = 1.
        return first + (u <= span ? u : 2 * span - u);
      }
    }
    return std::clamp(t, first, last);
  };
  if (time < first) time = wrap(preWrapMode, time);
  if (time > last) time = wrap(postWrapMode, time);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // Last key whose time is <= time; segments of zero length are jumps.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys_.begin()) return keys_.front().value;
  // A time equal to the last key's lands here, so there is no following key to read.
  if (it == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  float dt = b.time - a.time;
  if (!(dt > 0)) return b.value;
  // An infinite tangent would spoil the sum below; the segment holds its first value until the
  // next key.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. With flat
  // tangents from 0 to 1, s = 0.25 gives 0.15625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine::ui
