/*
 * Fills one floor with tiles and passes look changes on to them. GenCells copies the template once
 * for each slot the pattern marks, sorts the copy in among the children and registers it with the
 * data controller under its x, y and level. SetWhite and CheckCellColor find the tiles again
 * through the child list, so no second list has to be kept in step.
 */
#include "game/FloorMaker.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIFieldTraits.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/Floor.h"
#include "game/FloorController.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"

ENGINE_COMPONENT(FloorMaker, "FloorMaker")
    .field("cellPrefab", &FloorMaker::cellPrefab)
    .field("level", &FloorMaker::level)
    .field("storeCellController", &FloorMaker::storeCellController)
    .field("showboard", &FloorMaker::showboard);

void FloorMaker::GenCells(const Floor& floor) {
  SquareCell* prefab = cellPrefab.Get();
  if (!prefab) {
    engine::LogError("[FloorMaker] no tile template");
    return;
  }
  DataController* data = DataController::Instance();
  const int side = floor.Side();
  for (int x = 0; x < side; ++x)
    for (int y = 0; y < side; ++y) {
      if (!floor.IsHearACell(x, y)) continue;
      SquareCell* cell = Tools::Instantiate(prefab, object().position(), object().rotation());
      if (!cell) continue;
      engine::Object& o = cell->object();
      o.SetActive(true);
      cell->SetPos(x, y, level);
      cell->SetWhite();  // pooled copies may carry a bar copy's look
      // Taken only once a copy exists, so empty slots and failed copies use up no sprite.
      cell->SetSprite(data->GetSpriteInAllocation());
      if (!cell->storeCellController) cell->storeCellController = storeCellController;
      if (!cell->showboard) cell->showboard = showboard;
      o.SetParent(&object(), false);
      o.SetLocalScale(engine::Vector3::one());
      int place = -1;
      // The new tile is the last child, so the scan leaves it out and stops at the first tile with
      // a smaller y. With children at y 2, 1, 0, a new tile at y 1 gets index 2, after its equal;
      // x stays ascending because it is the outer loop.
      for (size_t i = 0; i + 1 < object().childCount(); ++i) {
        SquareCell* s = object().GetChild(i)->GetComponent<SquareCell>();
        if (s && s->y < y) {
          place = static_cast<int>(i);
          break;
        }
      }
      if (place >= 0) o.SetSiblingIndex(place);
      // Slots are 120 by 110 apart: (2, 3) goes to (300, 390).
      o.SetLocalPosition(engine::Vector3{120.0f * x + 60, 110.0f * y + 60, 0});
      data->RegisterCell(x, y, level, cell);
    }
}

void FloorMaker::SetWhite() {
  for (engine::Object* child : object().children())
    if (SquareCell* c = child->GetComponent<SquareCell>()) c->SetWhite();
}

void FloorMaker::CheckCellColor() {
  for (engine::Object* child : object().children())
    if (SquareCell* c = child->GetComponent<SquareCell>()) c->CheckColor(level);
}
