// The level clock as the game runs it, for a steady player who taps once every two seconds
// from the moment the clock starts: 100 s at the start, falling in real time; each triple adds
// a random 3 to 5 s when its third tile lands in the bar (0.3 s after the tap), never above
// 100 s. The result is the number of star marks (0.3, 0.6 and 0.9 of the clock) the clock
// stands at or above when the last triple goes. The game reads the stars the progress bar lit
// at its last refresh (every 0.2 s), which is before the last triple's time comes in, so the
// last triple's bonus is not counted.
#pragma once

#include <vector>

#include "tools/levelgen/Rng.h"

namespace levelgen {

constexpr double kClockSeconds = 100.0;
constexpr double kTapSeconds = 2.0;
constexpr double kFlightSeconds = 0.3;
constexpr double kBonusLow = 3.0;
constexpr double kBonusHigh = 5.0;
constexpr double kStarMarks[] = {0.3, 0.6, 0.9};

// Stars of a won game whose triples left the bar after the given taps (0-based, ascending).
int SteadyStars(const std::vector<int>& tripleTaps, Rng& rng);

}  // namespace levelgen
