// The data controller's two board props: the hint search and the shuffle deal.
#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/DataController.h"
#include "game/SpriteNum.h"
#include "game/SquareCell.h"

namespace {

using Tiles = std::vector<SquareCell*>;

// The first tile of `kind` in `list` that is still on the board, or none.
SquareCell* FirstOf(const Tiles& list, const engine::ui::SpritePtr& kind) {
  // The lists are gathered before any tile is tapped, so the active flag is asked again at each
  // tile.
  for (SquareCell* c : list)
    if (c->object().activeSelf() && c->Sprite() == kind) return c;
  return nullptr;
}

// Takes up to `count` tiles of `kind`: free ones in list order, then covered ones.
void TakeKind(const Tiles& free, const Tiles& covered, const engine::ui::SpritePtr& kind,
              int count) {
  for (const Tiles* list : {&free, &covered})
    for (SquareCell* c : *list) {
      if (count == 0) return;
      if (c->object().activeSelf() && c->Sprite() == kind) {
        c->OnPointClick();
        --count;
      }
    }
}

// A triple from the board: the first run of three equal neighbours of the free list, else
// the first longest run completed with covered tiles of its kind.
void TakeTriple(const Tiles& free, const Tiles& covered) {
  // With no free tile, the first covered tile decides the kind.
  if (free.empty()) {
    if (!covered.empty()) TakeKind(free, covered, covered.front()->Sprite(), 3);
    return;
  }
  size_t bestStart = 0, bestLen = 1;
  size_t start = 0;
  // i runs one past the end so that the last run is closed and measured too. For kinds A A B C C,
  // the run A A sets bestLen to 2; C C is no longer than that, so the earlier run stays.
  for (size_t i = 1; i <= free.size(); ++i) {
    if (i < free.size() && free[i]->Sprite() == free[start]->Sprite()) {
      if (i - start + 1 == 3) {
        // Taps the run from last to first. The test comes before the decrement, so the unsigned
        // index also stops correctly when start is 0: i = 2 taps 2, 1, 0.
        for (size_t j = i + 1; j-- > start;) free[j]->OnPointClick();
        return;
      }
      continue;
    }
    if (i - start > bestLen) {
      bestLen = i - start;
      bestStart = start;
    }
    start = i;
  }
  const engine::ui::SpritePtr kind = free[bestStart]->Sprite();
  for (size_t j = bestStart + bestLen; j-- > bestStart;) free[j]->OnPointClick();
  // A run of two needs one covered tile, a single tile needs two.
  int left = 3 - static_cast<int>(bestLen);
  for (SquareCell* c : covered) {
    if (left == 0) break;
    if (c->object().activeSelf() && c->Sprite() == kind) {
      c->OnPointClick();
      --left;
    }
  }
}

}  // namespace

void DataController::BoardTiles(std::vector<SquareCell*>& free,
                                std::vector<SquareCell*>& covered) const {
  // Both lists keep the order of cellOrder_, which is what "first" and "neighbour" mean in the
  // searches.
  for (const CellKey& key : cellOrder_) {
    SquareCell* c = CellAt(key);
    if (!c || !c->object().activeInHierarchy()) continue;
    (c->IsWhite() ? free : covered).push_back(c);
  }
}

// Tries the cases from empty bar to nearly full bar. True means that a case applied, even if no
// matching tile was found to tap; false means that no case fitted.
bool DataController::SearchThree4Eliminate() {
  Tiles free, covered;
  BoardTiles(free, covered);
  auto kindAt = [this](int slot) {
    SquareCell* c = slot >= 0 && slot < kSlots ? eliminateArea[slot].Get() : nullptr;
    return c ? c->Sprite() : engine::ui::SpritePtr{};
  };
  if (!eliminateArea[0]) {
    TakeTriple(free, covered);
    return true;
  }
  const int k = eliminateAreaOccupation;
  // The last two tiles in the bar are equal, so one more of their kind completes the triple; a
  // free tile is preferred to a covered one.
  if (k >= 2 && kindAt(k - 2) == kindAt(k - 1)) {
    const engine::ui::SpritePtr kind = kindAt(k - 1);
    if (SquareCell* c = FirstOf(free, kind)) {
      c->OnPointClick();
    } else if (SquareCell* d = FirstOf(covered, kind)) {
      d->OnPointClick();
    }
    return true;
  }
  // At least two slots are open, enough to complete the last tile's kind. With a length of 7, k =
  // 5 plus two tiles just fits.
  if (k < eliminateAreaLength - 1) {
    TakeKind(free, covered, kindAt(k - 1), 2);
    return true;
  }
  if (k == eliminateAreaLength - 1) {
    // One slot is open, so only a pair already in the bar can be completed. The last pair was
    // tested above, so with k = 6 the loop starts at slots 3 and 4 and goes down to 0 and 1.
    for (int j = k - 2; j >= 1; --j) {
      if (kindAt(j - 1) != kindAt(j)) continue;
      const engine::ui::SpritePtr kind = kindAt(j);
      if (SquareCell* c = FirstOf(free, kind)) {
        c->OnPointClick();
      } else if (SquareCell* d = FirstOf(covered, kind)) {
        d->OnPointClick();
      }
      return true;
    }
  }
  return false;
}

// Deals the kinds on the board out again without changing how many tiles each has. All are counted
// before the first sprite is set, since setting one would spoil the count.
void DataController::ResetAllSprite(engine::Random& random) {
  Tiles all;
  for (const CellKey& key : cellOrder_)
    if (SquareCell* c = CellAt(key); c && c->object().activeInHierarchy()) all.push_back(c);
  std::vector<SpriteNum> deck;
  for (SquareCell* c : all) {
    auto it = std::find_if(deck.begin(), deck.end(),
                           [&](const SpriteNum& e) { return e.sprite == c->Sprite(); });
    if (it == deck.end())
      deck.push_back({c->Sprite(), 1});
    else
      ++it->num;
  }
  for (SquareCell* c : all) {
    if (deck.empty()) break;
    // Picks among the kinds left, not among the tiles: a kind with one tile left is as likely as
    // one with six.
    const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(deck.size())));
    c->SetSprite(deck[pick].sprite);
    // A used-up kind leaves the deck, so it cannot be drawn again.
    if (--deck[pick].num == 0) deck.erase(deck.begin() + static_cast<long>(pick));
  }
}
