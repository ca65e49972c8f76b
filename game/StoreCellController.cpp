/*
 * Runs the tray as a packed row of slots. The slot entries, the recency numbers in num and the
 * handles in tweeners move together, while the counters live in DataController. A received tile is
 * inserted beside its kind, and when its move lands CheckThree removes a triple, then tests for a
 * win, then for a full bar. Entries change at once and the objects catch up by tween, so code that
 * runs on a landing must look its tile up again. Removals clear their slots before closing the
 * gap, which keeps the occupied slots contiguous from slot 0.
 */
#include "game/StoreCellController.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIFieldTraits.h"
#include "foundation/common/Timer.h"
#include "foundation/common/Tools.h"
#include "game/CommonService.h"
#include "game/DataController.h"
#include "game/GameDialogs.h"
#include "game/ProgressBar.h"
#include "game/Services.h"
#include "game/SoundEffects.h"
#include "game/SquareCell.h"
#include "game/StarMove.h"

ENGINE_COMPONENT(StoreCellController, "StoreCellController")
    .field("cells", &StoreCellController::cells)
    .field("curve", &StoreCellController::curve)
    .field("showBoard", &StoreCellController::showBoard)
    .field("star", &StoreCellController::star)
    .field("StarTarget", &StoreCellController::StarTarget)
    .field("StarFrom", &StoreCellController::StarFrom)
    .field("progressBar", &StoreCellController::progressBar)
    .field("lockedCell", &StoreCellController::lockedCell)
    .method("Revoke", &StoreCellController::Revoke)
    .method("RevokeLast", &StoreCellController::RevokeLast);

using engine::Vector3;

void StoreCellController::Update() {
  engine::Object* lock = lockedCell.Get();
  if (!lock) return;
  // Length() reaches 8 only when both the level's length and the number of holders do, so seven of
  // either keeps the lock shown.
  const bool locked = Length() < kSlots;
  if (lock->activeSelf() != locked) lock->SetActive(locked);
}

DataController& StoreCellController::Data() const {
  return *DataController::Instance();
}

// Capped by the holders and by kSlots, so an index below the result is valid in cells, num and
// tweeners alike. A level length of 8 with seven holders gives 7.
int StoreCellController::Length() const {
  int len = Data().eliminateAreaLength;
  if (len > static_cast<int>(cells.size())) len = static_cast<int>(cells.size());
  return len > kSlots ? kSlots : len;
}

SquareCell* StoreCellController::SlotCell(int i) const {
  return i >= 0 && i < kSlots ? Data().eliminateArea[i].Get() : nullptr;
}

std::function<float(float)> StoreCellController::Ease() const {
  // The curve is captured by value, so a running tween does not need this component for its
  // easing.
  return [c = curve](float t) { return c.Evaluate(t); };
}

bool StoreCellController::CanReceive() const {
  return Data().eliminateAreaOccupation < Length();
}

// Scanning from the right finds the rightmost tile with the same sprite and answers the slot after
// it; without a match, empty ends as the leftmost free slot. With A A B in slots 0 to 2, another A
// gets 2 and a C gets 3. The result is -1 for a full bar without a match and equals Length() when
// the match sits in the last slot, so the caller checks both ends.
int StoreCellController::CheckIndex(SquareCell* cell) const {
  int empty = -1;
  for (int i = Length() - 1; i >= 0; --i) {
    SquareCell* c = SlotCell(i);
    if (!c) {
      empty = i;
      continue;
    }
    if (c->Sprite() == cell->Sprite()) return i + 1;
  }
  return empty;
}

// In num, 0 marks an empty slot, 1 the tile just received, and larger numbers older tiles. Tiles
// numbered 2 and 1 become 3 and 2 when a new one arrives. The shift to the right must come first,
// or the new 1 would overwrite another tile's number.
void StoreCellController::ChangeCellsOrder(int index) {
  for (int i = 0; i < kSlots; ++i)
    if (i != index && num[i] > 0) ++num[i];
  num[index] = 1;
}

// Moves the tile of slot `from` to slot `to`: entry, recency and object, handing a running
// move's completion to the new move.
void StoreCellController::MoveSlot(int from, int to, float duration, float delay) {
  DataController& data = Data();
  SquareCell* c = data.eliminateArea[from].Get();
  std::function<void()> done;
  // The completion carries the tile's pending CheckThree, so it is taken out before the kill;
  // losing it could leave a triple or a full bar unnoticed.
  if (tweeners[from].IsActive()) done = tweeners[from].TakeOnComplete();
  tweeners[from].Kill();
  tweeners[from] = {};
  // The destination is overwritten, so callers must work in an order that has already freed it.
  data.eliminateArea[to] = data.eliminateArea[from];
  data.eliminateArea[from].Reset();
  num[to] = num[from];
  num[from] = 0;
  if (!c || !cells[to]) return;
  c->object().SetParent(cells[to].Get(), true);
  auto move = engine::tweens::LocalMove(&c->object(), Vector3{}, duration);
  move.SetEase(Ease());
  if (delay > 0) move.SetDelay(delay);
  if (done) move.OnComplete(std::move(done));
  tweeners[to] = move;
}

void StoreCellController::ReceiveCell(SquareCell* cell) {
  if (!cell) return;
  DataController& data = Data();
  const int len = Length();
  int target = CheckIndex(cell);
  if (target < 0 || target >= len) {
    // Refused by CanReceive before the tap; a stray call must not lose the tile.
    engine::LogWarning("[StoreCellController] no slot for the tile");
    Tools::Destroy(&cell->object());
    return;
  }
  // Right to left, so each destination is vacated before it is written. With tiles in slots 0 to 3
  // and target 2, slot 3 moves to 4, then 2 to 3, which frees 2.
  for (int j = len - 2; j >= target; --j)
    if (SlotCell(j)) MoveSlot(j, j + 1, 0.2f, 0);
  ChangeCellsOrder(target);
  data.eliminateArea[target] = cell;
  cell->object().SetParent(cells[target].Get(), true);
  int n = 0;
  // n is the fill right after this insertion, new tile included. CheckThree compares it on
  // landing, so a tile that left room does not report a full bar.
  for (int i = 0; i < len; ++i) n += SlotCell(i) ? 1 : 0;
  ++data.eliminateAreaOccupation;
  engine::tweens::Scale(&cell->object(), 1.0f, 0.3f);
  auto move = engine::tweens::LocalMove(&cell->object(), Vector3{}, 0.3f);
  engine::Ref<SquareCell> ref(cell);
  engine::Ref<StoreCellController> self(this);
  move.OnComplete([self, target, ref, n] {
    if (self) self->CheckThree(target, ref, n);
  });
  tweeners[target] = move;
}

bool StoreCellController::Check3Same() const {
  const int len = Length();
  for (int i = 0; i + 2 < len; ++i) {
    SquareCell *a = SlotCell(i), *b = SlotCell(i + 1), *c = SlotCell(i + 2);
    if (a && b && c && a->Sprite() == b->Sprite() && b->Sprite() == c->Sprite()) return true;
  }
  return false;
}

void StoreCellController::CheckThree(int index, engine::Ref<SquareCell> cellRef, int n) {
  SquareCell* cell = cellRef.Get();
  if (!cell) return;
  DataController& data = Data();
  const int len = Length();
  // Other insertions or removals during the flight may have shifted the tile, so its identity
  // decides, not the slot it started for.
  if (SlotCell(index) != cell) {
    index = -1;
    for (int i = 0; i < len; ++i)
      if (SlotCell(i) == cell) {
        index = i;
        break;
      }
    if (index < 0) return;  // given back meanwhile
  }
  // CheckIndex places a tile right after the last of its kind, so a triple it completes ends at
  // its own slot and only the two slots to the left need comparing.
  if (index >= 2) {
    SquareCell *a = SlotCell(index), *b = SlotCell(index - 1), *c = SlotCell(index - 2);
    if (a && b && c && a->Sprite() == b->Sprite() && b->Sprite() == c->Sprite()) Eliminate(index);
  }
  // Tested after Eliminate has lowered squareLeft, and before the full-bar test, so a winning move
  // does not also count as a failure.
  if (data.squareLeft == 0) {
    GameDialogs::ShowWin(progressBar ? progressBar->GetStars() : 0);
    return;
  }
  // A triple still waiting for its own landing holds the failure back. With seven slots, a seventh
  // tile that completes a triple leaves slot 6 empty and does not fail either. From the third
  // failure on, no dialog opens here.
  if (n >= len && SlotCell(len - 1) && !Check3Same()) {
    ++data.failTimes;
    if (data.failTimes == 1)
      GameDialogs::ShowRevive();
    else if (data.failTimes == 2)
      GameDialogs::ShowLose();
  }
}

void StoreCellController::Eliminate(int index) {
  DataController& data = Data();
  data.eliminateAreaOccupation -= 3;
  data.squareLeft -= 3;
  data.AddTime();
  SoundEffects::Play("Audio/eliminate");
  if (UI::Services::Common().SetMoney()) {
    // The stars start at the tiles' positions, so this loop must run before the one that empties
    // the slots.
    for (int i = index; i >= index - 2; --i) {
      SquareCell* c = SlotCell(i);
      engine::Object* fx = star.empty() ? nullptr : star.Instantiate(world(), object().parent());
      if (!fx || !c) continue;
      fx->SetPosition(c->object().position());
      Vector3 to = StarTarget ? StarTarget->position() : fx->position();
      StarMove* move = fx->GetComponent<StarMove>();
      if (!move) move = fx->AddComponent<StarMove>();
      move->StarMoveBesse2(nullptr, fx->position(), to, 1, nullptr, 0, 0, 2);
    }
    UI::Timer::Schedule([] { SoundEffects::Play("Audio/GetPigMoney"); }, 1.0f);
  }
  for (int i = index; i >= index - 2; --i) {
    SquareCell* c = SlotCell(i);
    data.eliminateArea[i].Reset();
    num[i] = 0;
    tweeners[i].Kill();
    tweeners[i] = {};
    if (!c) continue;
    data.MarkCellEliminated(CellKey(c->x, c->y, c->level));
    engine::Object* o = &c->object();
    // Leaving the holder lets the tile shrink on its own while the next tile already moves into
    // the slot.
    o->SetParent(object().parent(), true);
    engine::Ref<engine::Object> ref(o);
    engine::tweens::Scale(o, 0.0f, 0.2f).OnComplete([ref] {
      if (engine::Object* go = ref.Get()) {
        go->SetParent(nullptr, true);
        Tools::Destroy(go);
      }
    });
  }
  CellForward3(index);
}

void StoreCellController::CellForward3(int index) {
  const int len = Length();
  // Left to right, so each destination is already free. For index 4 of eight slots, 5 moves to 2,
  // 6 to 3 and 7 to 4.
  for (int j = index - 2; j + 3 < len; ++j)
    if (SlotCell(j + 3)) MoveSlot(j + 3, j, 0.2f, 0.1f);
}

void StoreCellController::CellForward1(int slot) {
  for (int i = slot; i <= Length() - 2; ++i)
    if (SlotCell(i + 1)) MoveSlot(i + 1, i, 0.2f, 0.1f);
}

int StoreCellController::GetLastCell() const {
  if (!SlotCell(0)) return -1;
  // The newest tile need not carry number 1, since that one may be gone: numbers 4, 2, 3 give slot
  // 1.
  int best = 0;
  for (int i = 1; i < Length(); ++i)
    if (SlotCell(i) && num[i] > 0 && num[i] < num[best]) best = i;
  return best;
}

int StoreCellController::GetLastCellReal() const {
  // Relies on the packed row: five tiles fill slots 0 to 4, so the answer is 4.
  const int slot = Data().eliminateAreaOccupation - 1;
  return slot >= 0 && SlotCell(slot) ? slot : -1;
}

// The slot must hold a tile. A separate board tile takes over its sprite and position and flies
// home, while the bar's own tile is destroyed at once. Without closeGap nothing moves up, which
// suits only the rightmost tile.
void StoreCellController::FlyBack(int slot, bool closeGap) {
  DataController& data = Data();
  SquareCell* barTile = SlotCell(slot);
  SquareCell* landing = data.ClaimRevokeCell(barTile->x, barTile->y, barTile->level);
  if (landing) {
    engine::Object& lo = landing->object();
    // Position, parent and sibling index are read before the flight changes them; the landing
    // needs them to put the tile back.
    const Vector3 home = lo.position();
    engine::Ref<engine::Object> floor(lo.parent());
    const int sibling = lo.GetSiblingIndex();
    landing->SetSprite(barTile->Sprite());
    // No taps on a tile in flight; its look is re-checked when it lands.
    if (landing->raycast) landing->raycast->raycastTarget = false;
    if (showBoard) lo.SetParent(showBoard.Get(), true);
    lo.SetPosition(barTile->object().position());
    lo.SetLocalScale(Vector3::one());
    lo.SetActive(true);
    engine::Ref<SquareCell> ref(landing);
    returning_.push_back(ref);
    engine::Ref<StoreCellController> self(this);
    engine::tweens::Move(&lo, home, 0.3f).OnComplete([self, ref, floor, sibling, closeGap] {
      SquareCell* c = ref.Get();
      if (!c) return;
      if (StoreCellController* bar = self.Get()) {
        auto& r = bar->returning_;
        r.erase(std::remove(r.begin(), r.end(), ref), r.end());
      }
      if (floor) c->object().SetParent(floor.Get(), true);
      DataController* d = DataController::Instance();
      if (closeGap) {
        c->object().SetSiblingIndex(sibling);
        d->RevokeCell(c->x, c->y, c->level);
      } else {
        d->RevokeCell(c->x, c->y, c->level);
        UI::Timer::Schedule(
            [ref] {
              SquareCell* t = ref.Get();
              if (!t) return;
              engine::Object* parent = t->object().parent();
              if (!parent) return;
              int place = -1;
              for (size_t i = 0; i < parent->childCount(); ++i) {
                engine::Object* sib = parent->GetChild(i);
                SquareCell* s = sib == &t->object() ? nullptr : sib->GetComponent<SquareCell>();
                // Siblings run by falling y and, at equal y, by rising x; place becomes the first
                // one that belongs after this tile.
                if (s && (s->y < t->y || (s->y == t->y && s->x > t->x))) {
                  place = static_cast<int>(i);
                  break;
                }
              }
              if (place < 0) {
                t->object().SetAsLastSibling();
              } else {
                // Taking the tile out from in front of place moves the later siblings down by one,
                // so from 1 with place 4 it goes to 3.
                if (t->object().GetSiblingIndex() < place) --place;
                t->object().SetSiblingIndex(place);
              }
            },
            0.2f);
      }
      c->CheckColor(c->level);
    });
  }
  --data.eliminateAreaOccupation;
  tweeners[slot].Kill();
  tweeners[slot] = {};
  data.eliminateArea[slot].Reset();
  num[slot] = 0;
  barTile->object().SetParent(nullptr, true);
  Tools::Destroy(&barTile->object());
  if (closeGap) CellForward1(slot);
}

bool StoreCellController::ReturnInFlight() {
  returning_.erase(std::remove_if(returning_.begin(), returning_.end(),
                                  [](const engine::Ref<SquareCell>& r) { return !r; }),
                   returning_.end());
  return !returning_.empty();
}

bool StoreCellController::Revoke() {
  const int slot = GetLastCell();
  if (slot < 0) return false;
  FlyBack(slot, true);
  return true;
}

bool StoreCellController::RevokeLast() {
  const int slot = GetLastCellReal();
  if (slot < 0) return false;
  FlyBack(slot, false);
  return true;
}
