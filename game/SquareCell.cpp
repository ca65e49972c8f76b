/*
 * Turns pointer events on a tile into enlarged copies: hovering makes one that overGO tracks, and
 * a click makes another that goes to the slot bar while the tile itself is deactivated. Coverage
 * sets the tint and raycastTarget together, and IsWhite reads only the latter. The pointer
 * handlers do nothing until isGameStart is set.
 */
#include "game/SquareCell.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/FingerOperation.h"
#include "game/GameEvents.h"
#include "game/StoreCellController.h"

ENGINE_COMPONENT(SquareCell, "SquareCell")
    .field("storeCellController", &SquareCell::storeCellController)
    .field("MainIcon", &SquareCell::MainIcon)
    .field("raycast", &SquareCell::raycast)
    .field("tranBody", &SquareCell::tranBody)
    .field("showboard", &SquareCell::showboard)
    .method("OnPointClick", &SquareCell::OnPointClick);

void SquareCell::Awake() {
  if (!Rect) Rect = GetComponent<engine::ui::RectTransform>();
}

void SquareCell::SetSprite(engine::ui::SpritePtr picture) {
  if (MainIcon) MainIcon->SetSprite(std::move(picture));
}

engine::ui::SpritePtr SquareCell::Sprite() const {
  return MainIcon ? MainIcon->sprite() : nullptr;
}

void SquareCell::SetWhite() {
  if (MainIcon) MainIcon->SetColor(engine::Color::white());
  if (raycast) raycast->raycastTarget = true;
}

void SquareCell::SetGray() {
  if (MainIcon) MainIcon->SetColor(Gray());
  if (raycast) raycast->raycastTarget = false;
}

bool SquareCell::IsWhite() const {
  return raycast && raycast->raycastTarget;
}

void SquareCell::CheckColor(int floor) {
  DataController* data = DataController::Instance();
  // Without level data the tile counts as free.
  if (data->levelData && data->levelData->IsCellCovered(x, y, floor))
    SetGray();
  else
    SetWhite();
}

SquareCell* SquareCell::MakeCopy() {
  SquareCell* copy = Tools::Instantiate(this, object().position(), object().rotation());
  if (!copy) return nullptr;
  // The copy must not refer to this tile's hover copy, or its own pointer exit could destroy it.
  copy->overGO.Reset();
  if (copy->raycast) copy->raycast->raycastTarget = false;
  if (copy->tranBody) copy->tranBody->SetLocalScale(engine::Vector3::one());
  copy->SetSprite(Sprite());
  copy->SetPos(x, y, level);
  return copy;
}

void SquareCell::OnPointClick() {
  DataController* data = DataController::Instance();
  StoreCellController* bar = storeCellController.Get();
  // Whatever can refuse the tap, a failed copy included, is checked before the board changes.
  if (!data->isGameStart || !bar || !bar->CanReceive()) return;
  SquareCell* copy = MakeCopy();
  if (!copy) return;
  copy->object().SetParent(object().parent(), true);
  // SetWhite would also turn the copy's hit area back on, so only the color is set.
  if (copy->MainIcon) copy->MainIcon->SetColor(engine::Color::white());
  copy->object().SetLocalScale(engine::Vector3{1.5f, 1.5f, 1.5f});
  object().SetActive(false);
  // This runs before the bar gets the copy and SquareClick fires, so code reached from either sees
  // the board after the removal.
  data->RemoveCell(x, y, level);
  if (SquareCell* over = overGO.Get()) Tools::Destroy(&over->object());
  overGO.Reset();
  bar->ReceiveCell(copy);
  UI::EventManager::SquareClick.Trigger();
}

void SquareCell::OnPointEnter() {
  DataController* data = DataController::Instance();
  // A second enter without an exit keeps the existing hover copy instead of losing track of it.
  if (!data->isGameStart || overGO) return;
  SquareCell* copy = MakeCopy();
  if (!copy) return;
  if (showboard) copy->object().SetParent(showboard.Get(), true);
  copy->object().SetLocalScale(engine::Vector3{1.2f, 1.2f, 1.2f});
  overGO = copy;
}

void SquareCell::OnPointExit() {
  DataController* data = DataController::Instance();
  if (!data->isGameStart) return;
  if (SquareCell* over = overGO.Get()) Tools::Destroy(&over->object());
  overGO.Reset();
}
