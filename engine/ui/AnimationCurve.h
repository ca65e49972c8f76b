// A keyframe curve: keys of (time, value, in tangent, out tangent) joined by cubic Hermite
// segments, with wrap modes before the first and after the last key. Evaluated on its own
// (the tween facility's curve eases, pulse components, animator clips). No editing UI.
#pragma once

#include <limits>
#include <vector>

namespace engine::ui {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key; infinity holds the previous value
  float outTangent = 0;  // slope leaving the key; infinity holds this key's value (a step)
  constexpr bool operator==(const Keyframe&) const = default;
};

enum class WrapMode : int { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; two keys at one time keep their order (a jump).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The straight line from (t0, v0) to (t1, v1), clamped outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // A smooth S from (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // The value at `time`; 0 for a curve without keys, the key's value for a single key.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Inserts a key in time order; returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(int index);
  // Tangents of key `index` from the slopes to its neighbours (a smooth curve through them).
  void SmoothTangents(int index);

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  bool operator==(const AnimationCurve&) const = default;

 private:
  float EvaluateInside(float time) const;
  std::vector<Keyframe> keys_;
};

inline constexpr float kStepTangent = std::numeric_limits<float>::infinity();

}  // namespace engine::ui
