// levelgen: writes the game's level table ("Data") from a seed, the same text for the same
// seed and level count on every machine.
//
//   levelgen [--seed N] [--levels N] [--out FILE] [--report]
//
// Without --out the table goes to stdout. Every run plays each level with the player model and
// checks the table's rules (TableChecks.h); a broken rule is reported and nothing is written.
// --report prints one line per level to stderr: floors, tiles, kinds, tiles covered at the
// start, the greedy player's win rate and the steady player's stars (the share of won games
// ending with 3, 2, 1 stars and the stars earned in nine won games of ten).
// The checked-in resources/Data.json is `levelgen --out resources/Data.json` (the defaults).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/TableChecks.h"
#include "tools/levelgen/TableWriter.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20261230;
constexpr int kDefaultLevels = 120;

int Usage() {
  std::cerr << "usage: levelgen [--seed N] [--levels N] [--out FILE] [--report]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = kDefaultSeed;
  int count = kDefaultLevels;
  std::string outPath;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--levels" && hasValue) {
      count = std::atoi(argv[++i]);
      if (count < 1 || count > 1000) return Usage();
    } else if (arg == "--out" && hasValue) {
      outPath = argv[++i];
    } else if (arg == "--report") {
      report = true;
    } else {
      return Usage();
    }
  }

  std::vector<levelgen::DesignedLevel> levels;
  for (int n = 1; n <= count; ++n) {
    std::string why;
    auto level =
        levelgen::DesignLevel(n, seed, levels.empty() ? 1.0 : levels.back().stats.winRate, why);
    if (!level) {
      std::cerr << "[levelgen] level " << n << " failed: " << why << "\n";
      return 1;
    }
    levels.push_back(std::move(*level));
  }

  std::vector<levelgen::LevelStats> stats;
  for (const levelgen::DesignedLevel& level : levels) {
    stats.push_back(level.stats);
    if (!report) continue;
    const levelgen::LevelStats& s = stats.back();
    const int tiles = level.layout.Total();
    const int covered = level.layout.CoveredCount();
    std::fprintf(stderr,
                 "level %3d floors %d tiles %3d kinds %2d covered %3d (%2.0f%%) greedy %5.1f%% "
                 "stars 3:%3.0f%% 2:%3.0f%% 1:%3.0f%% steady %d\n",
                 level.number, static_cast<int>(level.layout.floors.size()), tiles, level.kinds,
                 covered, 100.0 * covered / tiles, 100.0 * s.winRate, 100.0 * s.starShare[3],
                 100.0 * s.starShare[2], 100.0 * s.starShare[1], s.steadyStars);
  }
  const std::vector<std::string> broken = levelgen::CheckTable(levels, stats);
  for (const std::string& line : broken) std::cerr << "[levelgen] " << line << "\n";
  if (!broken.empty()) return 1;

  if (outPath.empty()) {
    levelgen::WriteTable(std::cout, levels);
    return std::cout ? 0 : 1;
  }
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  levelgen::WriteTable(out, levels);
  out.close();
  if (!out) {
    std::cerr << "[levelgen] cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}
