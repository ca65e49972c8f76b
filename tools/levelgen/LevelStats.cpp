// Plays `games` deals of one level with the greedy player and runs each won game's clock.
#include "tools/levelgen/LevelStats.h"

#include "tools/levelgen/GreedyPlayer.h"
#include "tools/levelgen/StarClock.h"

namespace levelgen {

LevelStats MeasureLevel(const Layout& layout, int kinds, int levelNumber, int games,
                        std::uint64_t seed) {
  LevelStats stats;
  const GreedyPlayer player(layout);
  // Deals, picks and clock bonuses draw from this one generator in turn, so an extra draw anywhere
  // shifts the games after it.
  Rng rng(seed);
  int wins = 0;
  int byStars[4] = {};
  for (int g = 0; g < games; ++g) {
    const GameRecord record = player.Play(kinds, levelNumber, rng);
    if (!record.won) continue;
    ++wins;
    ++byStars[SteadyStars(record.tripleTaps, rng)];
  }
  if (games > 0) stats.winRate = static_cast<double>(wins) / games;
  if (wins == 0) return stats;
  int atLeast = 0;
  bool found = false;
  // atLeast counts the wins with s stars or more. Of 100 wins, 85 with three stars and 7 with two
  // give 85, then 92, which passes 90 at s = 2. The loop runs on to fill the lower shares.
  for (int s = 3; s >= 0; --s) {
    stats.starShare[s] = static_cast<double>(byStars[s]) / wins;
    atLeast += byStars[s];
    if (!found && atLeast >= kStarConfidence * wins) stats.steadyStars = s, found = true;
  }
  return stats;
}

}  // namespace levelgen
