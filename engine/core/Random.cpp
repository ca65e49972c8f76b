// xoshiro128** seeded through splitmix64.
#include "engine/core/Random.h"

namespace engine {

namespace {
// Advances x by a fixed odd step and returns a scrambled copy of it, so the two calls in SetSeed
// give different words from one seed.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::SetSeed(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would stay zero through the shifts and xors of NextUInt, which would then
  // return 0 forever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting because max - min can overflow int: INT_MIN to INT_MAX spans
  // 4294967295.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Lemire's multiply-shift, with rejection so every value is equally likely.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
  // The high word of m is the candidate and the low word shows whether it may be biased. For a
  // span of 6 the threshold is 2^32 mod 6 = 4, so low words 0 to 3 are drawn again.
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float Random::value() {
  // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw give exactly 1.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

}  // namespace engine
