// The greedy player used to vet the early levels. The cover relation is worked out once per
// layout, so a game costs a scan of the tiles per tap.
#include "tools/levelgen/GreedyPlayer.h"

#include <algorithm>
#include <cstddef>

namespace levelgen {
namespace {

constexpr int kBarLength = 7;

}  // namespace

std::vector<int> KindCounts(int tiles, int kinds) {
  const int q = tiles / 3;
  const int r = q % kinds;
  std::vector<int> counts(static_cast<std::size_t>(kinds));
  for (int k = 0; k < kinds; ++k) counts[static_cast<std::size_t>(k)] = 3 * (q / kinds + (k < r));
  return counts;
}

GreedyPlayer::GreedyPlayer(const Layout& layout) {
  // index[floor number][x][y] -> tile, -1 for none; floors repeat nowhere in our tables.
  std::vector<std::vector<int>> index(7, std::vector<int>(81, -1));
  for (const FloorGrid& f : layout.floors)
    for (int x = 0; x < f.Side(); ++x)
      for (int y = 0; y < f.Side(); ++y)
        if (f.Has(x, y)) {
          index[static_cast<std::size_t>(f.number)][static_cast<std::size_t>(x * f.Side() + y)] =
              static_cast<int>(tiles_.size());
          tiles_.push_back({x, y, f.number});
        }
  covers_.assign(tiles_.size(), {});
  coveredBy_.assign(tiles_.size(), 0);
  auto at = [&](int floor, int x, int y) {
    const int side = 10 - floor;
    if (x < 0 || y < 0 || x >= side || y >= side) return -1;
    return index[static_cast<std::size_t>(floor)][static_cast<std::size_t>(x * side + y)];
  };
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const Tile& t = tiles_[i];
    for (int upper = t.floor + 1; upper <= 6; ++upper) {
      const int d = upper - t.floor;
      const int a = d / 2;
      std::vector<int> over;
      if (d % 2 == 1) {
        over = {at(upper, t.x - a, t.y - a - 1), at(upper, t.x - a, t.y - a),
                at(upper, t.x - a - 1, t.y - a - 1), at(upper, t.x - a - 1, t.y - a)};
      } else {
        over = {at(upper, t.x - a, t.y - a)};
      }
      for (int j : over)
        if (j >= 0) {
          covers_[static_cast<std::size_t>(j)].push_back(static_cast<int>(i));
          ++coveredBy_[i];
        }
    }
  }
}

GameRecord GreedyPlayer::Play(int kinds, int levelNumber, Rng& rng) const {
  GameRecord record;
  std::vector<int> left = KindCounts(static_cast<int>(tiles_.size()), kinds);
  std::vector<int> kind(tiles_.size(), -1);
  std::vector<int> open;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    open.clear();
    for (int k = 0; k < kinds; ++k)
      if (left[static_cast<std::size_t>(k)] > 0) open.push_back(k);
    if (open.empty()) continue;  // a tile without a picture
    const int k = levelNumber == 1
                      ? open.front()
                      : open[static_cast<std::size_t>(rng.Below(static_cast<int>(open.size())))];
    --left[static_cast<std::size_t>(k)];
    kind[i] = k;
  }

  // The free tiles are kept in a list (in building order, as a scan of the board would find
  // them), so a tap costs a pass over the free tiles only.
  std::vector<int> coveredBy = coveredBy_;
  std::vector<int> free;
  for (std::size_t i = 0; i < tiles_.size(); ++i)
    if (coveredBy[i] == 0) free.push_back(static_cast<int>(i));
  std::vector<int> bar(static_cast<std::size_t>(kinds), 0);
  std::vector<int> freeOfKind(static_cast<std::size_t>(kinds));
  std::vector<std::size_t> choice;
  int inBar = 0;
  for (int taken = 0; taken < static_cast<int>(tiles_.size()); ++taken) {
    // Rank: tiles of the kind the bar holds most of, then of the kind with most free tiles.
    std::fill(freeOfKind.begin(), freeOfKind.end(), 0);
    for (int i : free)
      if (kind[static_cast<std::size_t>(i)] >= 0)
        ++freeOfKind[static_cast<std::size_t>(kind[static_cast<std::size_t>(i)])];
    int best = -1;
    choice.clear();
    for (std::size_t f = 0; f < free.size(); ++f) {
      const int k = kind[static_cast<std::size_t>(free[f])];
      const int rank =
          k < 0 ? 0
                : bar[static_cast<std::size_t>(k)] * 1000 + freeOfKind[static_cast<std::size_t>(k)];
      if (rank > best) {
        best = rank;
        choice.clear();
      }
      if (rank == best) choice.push_back(f);
    }
    if (choice.empty()) return record;  // cannot happen: a top tile is always free
    const std::size_t at =
        choice[static_cast<std::size_t>(rng.Below(static_cast<int>(choice.size())))];
    const int pick = free[at];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    for (int below : covers_[static_cast<std::size_t>(pick)])
      if (--coveredBy[static_cast<std::size_t>(below)] == 0)
        free.insert(std::lower_bound(free.begin(), free.end(), below), below);
    const int k = kind[static_cast<std::size_t>(pick)];
    if (k < 0) return record;  // a tile without a picture never matches
    int& held = bar[static_cast<std::size_t>(k)];
    if (++held == 3) {
      held = 0;
      inBar -= 2;
      record.tripleTaps.push_back(taken);
    } else if (++inBar >= kBarLength) {
      return record;
    }
  }
  record.won = true;
  return record;
}

}  // namespace levelgen
