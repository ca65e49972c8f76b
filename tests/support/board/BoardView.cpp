// The board as a player sees it: see BoardView.h.
#include "tests/support/board/BoardView.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/DataController.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"

namespace tests {

// A reference in the cell map may have lost its tile and a tile may be inactive; both are left
// out.
std::vector<SquareCell*> BoardTiles(DataController& data) {
  std::vector<SquareCell*> out;
  for (auto& [key, ref] : data.cells)
    if (SquareCell* c = ref.Get(); c && c->object().activeInHierarchy()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](SquareCell* a, SquareCell* b) {
    // The levels are compared crosswise, which sorts them downwards while y and x rise: level 2,
    // row 5 comes before level 1, row 0.
    return std::tie(b->level, a->y, a->x) < std::tie(a->level, b->y, b->x);
  });
  return out;
}

std::vector<SquareCell*> FreeTiles(DataController& data) {
  std::vector<SquareCell*> out;
  for (SquareCell* c : BoardTiles(data))
    if (c->IsWhite()) out.push_back(c);
  return out;
}

int TileKind(DataController& data, const SquareCell* cell) {
  auto& skin = *data.spritesInLevel;
  for (size_t i = 0; i < skin.size(); ++i)
    if (skin[i] == cell->Sprite()) return static_cast<int>(i);
  return -1;
}

// Empty slots are skipped, so a position in the result is not a slot number: kinds 3, empty, 5
// give {3, 5}.
std::vector<int> BarKinds(DataController& data, const StoreCellController& bar) {
  std::vector<int> out;
  for (int i = 0; i < StoreCellController::kSlots; ++i)
    if (SquareCell* c = bar.SlotCell(i)) out.push_back(TileKind(data, c));
  return out;
}

engine::Object& TileHitArea(SquareCell& cell) {
  return cell.raycast ? cell.raycast->object() : cell.object();
}

bool TapThroughHitTest(engine::World& world, engine::Object& target, HitMust must) {
  auto* ui = engine::ui::UISystem::Of(world);
  // Layout runs first, so the point is taken from current positions.
  ui->Layout();
  const auto point = ui->ScreenPointOf(target);
  if (!point) return false;
  engine::Object* hit = ui->HitTest(*point);
  bool ok = hit == &target;
  // Climbs from the object hit through its parents, so a child drawn over the target still counts
  // as a hit.
  if (must == HitMust::LieWithinTarget)
    for (engine::Object* p = hit; p && !ok; p = p->parent()) ok = p == &target;
  if (!ok) return false;
  ui->InjectPointer(*point, true, true);
  return true;
}

}  // namespace tests
