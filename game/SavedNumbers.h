// Bounds for numbers the game keeps in its saved state. A saved number comes from a file the
// player (or a fault) may have changed, so every one is clamped on read to what the game can
// hold, and every addition to a held amount saturates instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace UI {

// The most coins, props, piggy-bank money or ad views the wallet holds: far above anything
// play reaches, and far enough below INT_MAX that a sum of two held amounts fits an int.
inline constexpr int kMaxHeld = 999'999'999;
// The most stars a level can have.
inline constexpr int kMaxStars = 3;

// `value` limited to lo..hi (lo ≤ hi).
inline int ClampSaved(std::int64_t value, int lo, int hi) {
  return static_cast<int>(std::clamp<std::int64_t>(value, lo, hi));
}

// held + delta, limited to lo..hi: never overflows, whatever either operand is.
inline int SaturatingAdd(int held, int delta, int lo = 0, int hi = kMaxHeld) {
  return ClampSaved(static_cast<std::int64_t>(held) + delta, lo, hi);
}

}  // namespace UI
