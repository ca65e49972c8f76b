/*
 * Deals numbers onto a layout and looks for an order of pairs that clears it. Solve fills the
 * cells, redeals them until a free pair exists, then hands the board to a Search. Its Run removes
 * a pair, calls itself for the rest and puts the pair back when that leads nowhere. The redeals
 * and the shuffles draw on one seeded generator in turn, so the order of draws is part of the
 * result.
 */
#include "tools/numlevels/PairSolver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Random.h"

namespace numlevels {

namespace Rules = Game::NumberRules;

namespace {

struct Slot {
  int floor, row, column;
};

// Holds one board that is changed in place and undone. Slots are numbered once, by floor, row and
// column. A live slot's cell holds numbers_[i] and a removed one's -1, so live_ and the grid must
// change together.
class Search {
 public:
  Search(std::vector<Rules::Grid> grids, int budget, engine::Random* random = nullptr,
         int shuffles = 0)
      : grids_(std::move(grids)), budget_(budget), random_(random), shufflesLeft_(shuffles) {
    for (int f = 0; f < static_cast<int>(grids_.size()); ++f) {
      const int side = Rules::SideOf(grids_[static_cast<size_t>(f)]);
      for (int i = 0; i < side * side; ++i)
        if (grids_[static_cast<size_t>(f)][static_cast<size_t>(i)] >= 0)
          slots_.push_back({f, i / side, i % side});
    }
    live_.assign(slots_.size(), true);
    for (size_t i = 0; i < slots_.size(); ++i) numbers_.push_back(At(i));
  }

  std::vector<size_t> Free() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < slots_.size(); ++i)
      if (live_[i] && !Rules::Covered(grids_, slots_[i].floor, slots_[i].row, slots_[i].column))
        out.push_back(i);
    return out;
  }
  int Number(size_t i) const { return numbers_[i]; }

  // Searches depth first; `left` is the number of live cells. On false the board is back as it was
  // on entry, on true it is left cleared.
  bool Run(int left, SolveResult& result) {
    if (left == 0) return true;
    if (++result.positions > budget_) return false;
    // The numbers belong in the key because a shuffle can give the same cells other numbers.
    std::string key(live_.begin(), live_.end());
    for (size_t i = 0; i < slots_.size(); ++i)
      if (live_[i]) key.push_back(static_cast<char>('0' + numbers_[i]));
    if (failed_.count(key)) return false;
    std::vector<size_t> free = Free();
    struct Move {
      size_t a, b;
      int score;
    };
    std::vector<Move> moves;
    for (size_t i = 0; i < free.size(); ++i)
      for (size_t j = i + 1; j < free.size(); ++j)
        if (Rules::Match(Number(free[i]), Number(free[j])))
          moves.push_back({free[i], free[j], Frees(free[i], free[j], free.size())});
    // Pairs that free the most cells are tried first. The stable sort keeps ties in slot order, so
    // the result doesn't depend on the standard library's sort.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Move& x, const Move& y) { return x.score > y.score; });
    if (moves.empty() && free.size() >= 2 && shufflesLeft_ > 0 && random_) {
      // Stuck with free cells that don't pair: the player shuffles (the numbers left, dealt
      // anew over the cells left), and the search goes on from there.
      const std::vector<int> before = numbers_;
      std::vector<int> pool;
      for (size_t i = 0; i < slots_.size(); ++i)
        if (live_[i]) pool.push_back(numbers_[i]);
      for (size_t i = 0; i < slots_.size(); ++i)
        if (live_[i]) {
          const int k = random_->Range(0, static_cast<int>(pool.size()));
          numbers_[i] = pool[static_cast<size_t>(k)];
          At(i) = numbers_[i];
          pool.erase(pool.begin() + k);
        }
      --shufflesLeft_;
      ++result.shuffles;
      if (Run(left, result)) return true;
      ++shufflesLeft_;
      --result.shuffles;
      // The numbers go back first, since the cells are refilled from them.
      numbers_ = before;
      for (size_t i = 0; i < slots_.size(); ++i)
        if (live_[i]) At(i) = numbers_[i];
      // Not added to failed_: random_ has moved on, so a later visit would shuffle differently.
      return false;
    }
    for (const Move& m : moves) {
      Remove(m.a);
      Remove(m.b);
      // Taking the last pair also leaves no free cells but is a win, hence the test on left.
      const bool lost = left - 2 > 0 && Free().size() < 2;
      if (!lost && Run(left - 2, result)) {
        // Counted on the way back from a win, so only moves of the winning line enter the mean.
        choices_ += static_cast<double>(moves.size());
        ++moves_;
        return true;
      }
      Restore(m.a);
      Restore(m.b);
      // Out of budget, the position has not been searched through, so it must not reach failed_.
      if (result.positions > budget_) return false;
    }
    failed_.insert(std::move(key));
    return false;
  }
  double MeanChoices() const { return moves_ ? choices_ / moves_ : 0; }

 private:
  int& At(size_t i) {
    const Slot& s = slots_[i];
    Rules::Grid& g = grids_[static_cast<size_t>(s.floor)];
    return g[static_cast<size_t>(s.row * Rules::SideOf(g) + s.column)];
  }
  void Remove(size_t i) {
    At(i) = -1;
    live_[i] = false;
  }
  void Restore(size_t i) {
    At(i) = numbers_[i];
    live_[i] = true;
  }
  // Cells a removal of the pair frees beyond the pair itself (a cheap lookahead).
  int Frees(size_t a, size_t b, size_t freeNow) {
    Remove(a);
    Remove(b);
    const int after = static_cast<int>(Free().size());
    Restore(a);
    Restore(b);
    // With 6 free cells, 4 would be left without the pair; if 7 are free afterwards, the removal
    // uncovered 3.
    return after - (static_cast<int>(freeNow) - 2);
  }

  std::vector<Rules::Grid> grids_;
  std::vector<Slot> slots_;
  std::vector<char> live_;
  std::vector<int> numbers_;  // by slot
  std::unordered_set<std::string> failed_;
  int budget_;
  engine::Random* random_;
  int shufflesLeft_;
  double choices_ = 0;
  int moves_ = 0;
};

}  // namespace

SolveResult Solve(std::vector<Rules::Grid> layout, int maxNum, int samePercent, std::uint64_t seed,
                  int maxShuffles, int positionBudget) {
  SolveResult result;
  engine::Random random(seed);
  // The numbers, dealt in slot order as the block sets list them.
  Rules::Dealer dealer(maxNum, samePercent, random);
  std::vector<int> numbers;
  // These point into `layout`, whose grids must not be resized while they are in use.
  std::vector<int*> cells;
  for (Rules::Grid& g : layout)
    for (int& v : g)
      if (v >= 0) {
        v = dealer.Next();
        numbers.push_back(v);
        cells.push_back(&v);
      }
  // Dealt again over the cells until a pair lies free, as the board's first deal is.
  for (result.firstDeals = 1; result.firstDeals <= 100; ++result.firstDeals) {
    // Each redeal spreads the same numbers. If 100 of them give no free pair, firstDeals ends at
    // 101 and the search starts from the last deal.
    std::vector<int> pool = numbers;
    for (int* cell : cells) {
      const int k = random.Range(0, static_cast<int>(pool.size()));
      *cell = pool[static_cast<size_t>(k)];
      pool.erase(pool.begin() + k);
    }
    // Asked only for Free and Number, so its budget of 1 plays no part.
    Search probe(layout, 1);
    std::vector<size_t> free = probe.Free();
    bool paired = false;
    for (size_t i = 0; i < free.size() && !paired; ++i)
      for (size_t j = i + 1; j < free.size() && !paired; ++j)
        paired = Rules::Match(probe.Number(free[i]), probe.Number(free[j]));
    result.freeAtStart = static_cast<int>(free.size());
    if (paired) break;
  }
  Search search(layout, positionBudget, &random, maxShuffles);
  // won is also false when the budget runs out, which doesn't prove that the deal can't be
  // cleared.
  result.won = search.Run(static_cast<int>(numbers.size()), result);
  result.meanChoices = search.MeanChoices();
  return result;
}

}  // namespace numlevels
