// A seedable random generator (xoshiro128**): the same seed gives the same sequence on every
// platform. Ranges follow the game's use: integers in [min, max), floats in [min, max].
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { SetSeed(seed); }
  void SetSeed(uint64_t seed);

  // Integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Float in [min, max] (both ends reachable); order of the ends doesn't matter.
  float Range(float min, float max);
  // Float in [0, 1].
  float value();
  uint32_t NextUInt();

 private:
  uint32_t s_[4];
};

}  // namespace engine
