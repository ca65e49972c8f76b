// A tiny seeded generator (splitmix64) whose output is the same on every platform and
// standard library, unlike the <random> distributions: the level table must rebuild
// byte for byte from its seed.
#pragma once

#include <cstdint>

namespace levelgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform integer in [0, n); n > 0. The modulo bias is negligible for our small n.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  // Uniform real in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::uint64_t state_;
};

}  // namespace levelgen
