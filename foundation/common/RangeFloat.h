// A float range [min, max) with a membership test and a uniform draw.
#pragma once

namespace engine {
class Random;
}

namespace TeskUtility {

struct RangeFloat {
  float min = 0;
  float max = 0;

  RangeFloat() = default;
  RangeFloat(float min_, float max_) : min(min_), max(max_) {}

  // min <= value < max (the upper bound excluded).
  bool InsideRange(float value) const { return min <= value && value < max; }
  // A uniform float between min and max from the current world's random source.
  float Random() const;
  float Random(engine::Random& random) const;
};

}  // namespace TeskUtility
