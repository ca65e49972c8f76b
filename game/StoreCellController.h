// The slot bar: receives tapped tiles, keeps tiles of one kind together, removes three equal
// tiles in a row (adding clock time and maybe piggy-bank money), detects the win and the full
// bar (revive the first time, lose the second), and gives tiles back to the board (undo and
// revive). It works on the data controller's slot array and counters, read through the data
// controller each time, so it always sees the current level's array.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/template/TemplateRef.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/AnimationCurve.h"

class DataController;
class ProgressBar;
class SquareCell;

class StoreCellController : public engine::Component {
 public:
  static constexpr int kSlots = 8;

  std::vector<engine::Ref<engine::Object>> cells;  // slot holders, left to right
  std::array<int, kSlots> num{};
  std::array<engine::TweenHandle, kSlots> tweeners{};
  engine::ui::AnimationCurve curve = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::Object> showBoard;
  engine::TemplateRef star;
  engine::Ref<engine::Object> StarTarget;
  engine::Ref<engine::Object> StarFrom;
  engine::Ref<ProgressBar> progressBar;
  // The lock drawn over the tray's eighth cell: shown while the bar takes seven tiles, hidden
  // once the extra slot makes it take eight.
  engine::Ref<engine::Object> lockedCell;

  void Update() override;
  bool CanReceive() const;
  void ReceiveCell(SquareCell* cell);
  bool Revoke();
  bool RevokeLast();

  // The tile in slot i (none when empty).
  SquareCell* SlotCell(int i) const;
  // Runs of three equal neighbouring tiles among the usable slots.
  bool Check3Same() const;
  // A tile given back from the bar is still flying to its cell.
  bool ReturnInFlight();
  // The slot of the newest tile (the undo's tile): slot 0, replaced by any later usable slot
  // whose recency is positive and smaller than the best so far; -1 for an empty bar.
  int GetLastCell() const;
  // The slot of the rightmost tile (occupancy - 1), -1 when it holds none.
  int GetLastCellReal() const;
  // Closes the gap of a triple eliminated at `index`: each tile from index + 1 on moves three
  // slots left.
  void CellForward3(int index);
  // Closes the gap of a tile taken from `slot`: each later tile moves one slot left.
  void CellForward1(int slot);

 private:
  DataController& Data() const;
  int Length() const;
  int CheckIndex(SquareCell* cell) const;
  void ChangeCellsOrder(int index);
  void MoveSlot(int from, int to, float duration, float delay);
  void CheckThree(int index, engine::Ref<SquareCell> cell, int n);
  void Eliminate(int index);
  void FlyBack(int slot, bool closeGap);
  std::function<float(float)> Ease() const;
  // The tiles flying back to the board; a destroyed one no longer counts.
  std::vector<engine::Ref<SquareCell>> returning_;
};
