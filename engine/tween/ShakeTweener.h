// A shake: the value jumps around its start along a zig-zag of random offsets that (by
// default) shrink towards the end, and comes back to the start when the shake ends. Works on
// three floats so that any position type can adapt to it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

struct ShakeSettings {
  float strength = 1.0f;     // largest offset
  int vibrato = 10;          // direction changes per second
  float randomness = 90.0f;  // degrees a new direction may stray from straight back
  bool fadeOut = true;       // offsets shrink to nothing by the end
  bool shakeZ = false;       // also move along z (off: shakes in the x-y plane)
};

class ShakeTweener final : public Tween {
 public:
  using Vec = std::array<float, 3>;
  ShakeTweener(TweenManager& manager, std::function<Vec()> getter,
               std::function<void(const Vec&)> setter, float seconds, ShakeSettings settings);

  const Vec& StartValue() const { return start_; }

 protected:
  void Startup() override;
  void ApplyValue(int loop, float eased, float linear) override;

 private:
  std::function<Vec()> getter_;
  std::function<void(const Vec&)> setter_;
  ShakeSettings settings_;
  Vec start_{};
  std::vector<Vec> points_;  // offsets from the start: first and last are zero
};

}  // namespace engine
