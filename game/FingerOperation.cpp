/*
 * Passes pointer events on to the linked tile and drops them when no tile is linked, keeping no
 * state of its own.
 */
#include "game/FingerOperation.h"

#include "engine/template/ComponentRegistry.h"
#include "game/SquareCell.h"

ENGINE_COMPONENT(FingerOperation, "FingerOperation").field("cell", &FingerOperation::cell);

void FingerOperation::OnPointerClick(engine::ui::PointerEventData&) {
  if (cell) cell->OnPointClick();
}
void FingerOperation::OnPointerEnter(engine::ui::PointerEventData&) {
  if (cell) cell->OnPointEnter();
}
void FingerOperation::OnPointerExit(engine::ui::PointerEventData&) {
  if (cell) cell->OnPointExit();
}
