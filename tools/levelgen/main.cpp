// levelgen: writes the game's level table ("Data") from a seed, the same text for the same
// seed and level count on every machine.
//
//   levelgen [--seed N] [--levels N] [--out FILE] [--report]
//
// Without --out the table goes to stdout. --report prints one line per level to stderr:
// floors, tiles, kinds, tiles covered at the start and the greedy player's win rate.
// The checked-in resources/Data.json is `levelgen --out resources/Data.json` (the defaults).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/GreedyPlayer.h"
#include "tools/levelgen/LevelDesigner.h"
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
    auto level = levelgen::DesignLevel(n, seed, why);
    if (!level) {
      std::cerr << "[levelgen] level " << n << " failed: " << why << "\n";
      return 1;
    }
    if (report) {
      levelgen::Rng games(seed + static_cast<std::uint64_t>(n));
      const double rate =
          levelgen::GreedyPlayer(level->layout).WinRate(level->kinds, n, 1000, games);
      std::fprintf(stderr,
                   "level %3d floors %d tiles %3d kinds %2d covered %3d (%2.0f%%) greedy %3.0f%%\n",
                   n, static_cast<int>(level->layout.floors.size()), level->layout.Total(),
                   level->kinds, level->layout.CoveredCount(),
                   100.0 * level->layout.CoveredCount() / level->layout.Total(), 100.0 * rate);
    }
    levels.push_back(std::move(*level));
  }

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
