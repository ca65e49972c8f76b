// The steady player's clock.
#include "tools/levelgen/StarClock.h"

#include <algorithm>
#include <cstddef>

namespace levelgen {

int SteadyStars(const std::vector<int>& tripleTaps, Rng& rng) {
  if (tripleTaps.empty()) return 0;
  double clock = kClockSeconds;
  double now = 0;
  for (std::size_t i = 0; i < tripleTaps.size(); ++i) {
    const double landed = tripleTaps[i] * kTapSeconds + kFlightSeconds;
    clock = std::max(0.0, clock - (landed - now));
    now = landed;
    if (i + 1 == tripleTaps.size()) break;  // the last bonus comes after the stars are read
    clock = std::min(kClockSeconds, clock + kBonusLow + (kBonusHigh - kBonusLow) * rng.Unit());
  }
  int stars = 0;
  for (double mark : kStarMarks) stars += clock >= mark * kClockSeconds;
  return stars;
}

}  // namespace levelgen
