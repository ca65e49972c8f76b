// numlevels: writes the number-pair puzzle's level table ("Levels") and checks it.
//
//   numlevels [--out FILE] [--report]
//
// Level n holds about 8 + 104 × ((n − 1) / 119)^1.2 cells (even, never fewer than the level
// before and at most 4 more), on as many floors as its shape needs; the chance of a pair of
// equal numbers falls from 80 % to 30 %, and every number is at most 9. Each level is read
// back through the game's own parser and checked as the board checks it, then dealt with
// four seeds and solved (shuffling at most four times when the free cells don't pair); a
// shape whose deals need no shuffle is kept, else the one needing fewest. A level no shape
// clears stops the run and nothing is written.
// --report prints one line per level to stderr; with NUMLEVELS_DEBUG set, every deal the
// solver cannot clear is printed with its shape. The checked-in resources/Levels.json is
// `numlevels --out resources/Levels.json`.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JToken.h"
#include "game/LevelsService.h"
#include "tools/numlevels/LevelShape.h"
#include "tools/numlevels/PairSolver.h"

namespace {

namespace Rules = Game::NumberRules;

constexpr int kLevels = 120;
constexpr int kSeeds = 4;
constexpr int kFamilies = 4;
constexpr int kShuffles = 4;  // a deal the solver clears with at most this many shuffles

struct Designed {
  std::vector<Rules::Grid> grids;
  int cells = 0;
  int same = 0;
  int maxNum = 9;
  int family = 0;
  double meanChoices = 0;
  int freeAtStart = 0;
  int shuffles = 0;  // the most any checked deal needed
};

int TargetCells(int n) {
  const double t = (n - 1) / double(kLevels - 1);
  const int c = static_cast<int>(std::lround(8 + 104 * std::pow(t, 1.2)));
  return c - c % 2;
}

int SamePercent(int n) {
  return static_cast<int>(std::lround(80 - 50.0 * (n - 1) / (kLevels - 1)));
}

std::string Blocks(const Rules::Grid& g) {
  const int side = Rules::SideOf(g);
  std::string out;
  for (int i = 0; i < side * side; ++i)
    if (g[static_cast<size_t>(i)] >= 0)
      out += "(" + std::to_string(i / side + 1) + "," + std::to_string(i % side + 1) + ")";
  return out;
}

std::string Table(const std::vector<Designed>& levels) {
  std::ostringstream floors, rows;
  int key = 0;
  bool firstFloor = true;
  for (size_t n = 0; n < levels.size(); ++n) {
    std::string keys;
    for (size_t f = 0; f < levels[n].grids.size(); ++f) {
      const std::string blocks = Blocks(levels[n].grids[f]);
      if (blocks.empty()) continue;
      ++key;
      const int count = static_cast<int>(std::count(blocks.begin(), blocks.end(), '('));
      floors << (firstFloor ? "" : ",\n") << "      [" << key << ", " << f + 1 << ", " << count
             << ", \"" << blocks << "\"]";
      firstFloor = false;
      keys += (keys.empty() ? "" : ",") + std::to_string(key);
    }
    const int level = static_cast<int>(n) + 1;
    rows << (n ? ",\n" : "") << "      [" << level << ", " << level << ", " << levels[n].cells
         << ", \"" << keys << "\", " << levels[n].maxNum << ", " << levels[n].same << "]";
  }
  return "{\n  \"Floor\": {\n    \"Values\": [\n" + floors.str() +
         "\n    ]\n  },\n  \"Level\": {\n    \"Values\": [\n" + rows.str() + "\n    ]\n  }\n}\n";
}

bool Clears(Designed& d, int level) {
  double choices = 0;
  for (int s = 1; s <= kSeeds; ++s) {
    numlevels::SolveResult r = numlevels::Solve(
        d.grids, d.maxNum, d.same, static_cast<std::uint64_t>(level) * 1000 + s, kShuffles);
    if (!r.won) {
      if (std::getenv("NUMLEVELS_DEBUG"))
        std::cerr << "level " << level << " family " << d.family << " seed " << s << ": "
                  << r.positions << " positions, " << r.freeAtStart << " free, "
                  << numlevels::CellCount(d.grids) << " cells\n";
      if (std::getenv("NUMLEVELS_DEBUG"))
        for (size_t f = 0; f < d.grids.size(); ++f) {
          const int side = Rules::SideOf(d.grids[f]);
          for (int i = 0; i < side * side; ++i)
            std::cerr << (d.grids[f][static_cast<size_t>(i)] >= 0 ? '#' : '.')
                      << (i % side == side - 1 ? "\n" : "");
          std::cerr << "--\n";
        }
      return false;
    }
    choices += r.meanChoices;
    d.shuffles = std::max(d.shuffles, r.shuffles);
    if (s == 1) d.freeAtStart = r.freeAtStart;
  }
  d.meanChoices = choices / kSeeds;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outPath;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outPath = argv[++i];
    } else if (arg == "--report") {
      report = true;
    } else {
      std::cerr << "usage: numlevels [--out FILE] [--report]\n";
      return 2;
    }
  }

  std::vector<Designed> levels;
  for (int n = 1; n <= kLevels; ++n) {
    Designed d;
    d.cells = TargetCells(n);
    d.same = SamePercent(n);
    // The shape families in turn, the level's own first (so neighbouring levels look
    // different): the first whose deals need no shuffle wins, else the one needing fewest.
    std::optional<Designed> best;
    for (int k = 0; k < kFamilies; ++k) {
      Designed tried = d;
      tried.family = ((n - 1) + k) % kFamilies;
      tried.grids = numlevels::Shape(tried.cells, tried.family);
      if (tried.grids.empty() || !Clears(tried, n)) continue;
      if (!best || tried.shuffles < best->shuffles) best = std::move(tried);
      if (best->shuffles == 0) break;
    }
    if (!best) {
      std::cerr << "[numlevels] no shape of " << d.cells << " cells clears level " << n << "\n";
      return 1;
    }
    d = std::move(*best);
    levels.push_back(std::move(d));
  }

  // The table as the game reads it, checked as the board checks a level before building it.
  const std::string text = Table(levels);
  UI::LevelsService service;
  try {
    service.LoadFrom(QPlugin::Data::Json::JToken::Parse(text));
  } catch (const std::exception& e) {
    std::cerr << "[numlevels] the table does not parse: " << e.what() << "\n";
    return 1;
  }
  if (service.TotalLevel != kLevels) {
    std::cerr << "[numlevels] the table has " << service.TotalLevel << " levels\n";
    return 1;
  }
  for (int n = 1; n <= kLevels; ++n) {
    const std::string why = Rules::CheckLevel(service.GetLevelData(n), service, numlevels::kFloors);
    if (!why.empty()) {
      std::cerr << "[numlevels] level " << n << ": " << why << "\n";
      return 1;
    }
    if (n > 1) {
      const int step = levels[n - 1].cells - levels[n - 2].cells;
      if (step < 0 || step > 4) {
        std::cerr << "[numlevels] level " << n << " changes the cell count by " << step << "\n";
        return 1;
      }
    }
  }
  if (report)
    for (size_t n = 0; n < levels.size(); ++n)
      std::cerr << "level " << n + 1 << ": " << levels[n].cells << " cells on "
                << numlevels::FloorsUsed(levels[n].grids) << " floors, shape " << levels[n].family
                << ", " << levels[n].same << "% equal pairs, " << levels[n].freeAtStart
                << " free at the start, " << levels[n].meanChoices
                << " pairs to choose from a move, at most " << levels[n].shuffles << " shuffles\n";
  if (outPath.empty()) {
    std::cout << text;
    return 0;
  }
  std::ofstream out(outPath, std::ios::binary);
  out << text;
  if (!out) {
    std::cerr << "[numlevels] cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}
