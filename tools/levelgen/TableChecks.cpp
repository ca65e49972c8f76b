// The table's rules under the player model.
#include "tools/levelgen/TableChecks.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "tools/levelgen/LevelPlan.h"

namespace levelgen {
namespace {

std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", 100.0 * share);
  return text;
}

}  // namespace

// The two lists run in parallel: stats[i] measures levels[i], and levels must be at least as long
// as stats because the later loops index it by stats positions. Broken rules are collected rather
// than stopping at the first.
std::vector<std::string> CheckTable(const std::vector<DesignedLevel>& levels,
                                    const std::vector<LevelStats>& stats) {
  std::vector<std::string> broken;
  auto level = [&](std::size_t i) { return "level " + std::to_string(levels[i].number); };

  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int kinds = levels[i].kinds;
    if (kinds < 1 || kinds > kSkinPictures)
      broken.push_back(level(i) + ": " + std::to_string(kinds) + " kinds, the skins have " +
                       std::to_string(kSkinPictures) + " pictures");
    // KindCounts hands out whole triples, so 9 tiles among 4 kinds come to 3, 3, 3 and 0.
    if (levels[i].layout.Total() / 3 < kinds)
      broken.push_back(level(i) + ": some kind gets no triple");
  }

  // A win rate is wins over games, exactly 1.0 when no deal was lost, so this stops at the first
  // level with a loss, or at stats.size() if there is none.
  std::size_t firstLoss = 0;
  while (firstLoss < stats.size() && stats[firstLoss].winRate >= 1.0) ++firstLoss;
  // A table shorter than kFirstLossBy levels (a trial run) has no first loss to look for.
  const bool longEnough = levels.size() >= static_cast<std::size_t>(kFirstLossBy);
  // The size test must come first, since it keeps levels[firstLoss] in range.
  if (longEnough && (firstLoss >= stats.size() || levels[firstLoss].number > kFirstLossBy))
    broken.push_back("the greedy player loses no deal before level " +
                     std::to_string(kFirstLossBy + 1));

  // Starts at 1 because each level is compared with the one before; a rise counts as much as a
  // fall.
  for (std::size_t i = 1; i < stats.size(); ++i)
    if (std::fabs(stats[i].winRate - stats[i - 1].winRate) > kMaxRateStep)
      broken.push_back(level(i) + ": greedy win rate " + Percent(stats[i].winRate) + " against " +
                       Percent(stats[i - 1].winRate) + " on the level before");

  for (std::size_t i = 0; i < stats.size(); ++i) {
    // A level without a single won game keeps steadyStars at 0 and so breaks this rule too.
    const int want = levels[i].number <= kThreeStarLevels ? 3 : 1;
    if (stats[i].steadyStars < want)
      broken.push_back(level(i) + ": the steady player earns " +
                       std::to_string(stats[i].steadyStars) + " stars, " + std::to_string(want) +
                       " wanted");
  }
  return broken;
}

}  // namespace levelgen
