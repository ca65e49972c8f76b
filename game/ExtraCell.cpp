/*
 * Sets the plus part from the bar's length on each enable and lets the AddCell event hide it in
 * between, so a slot bought while this component was disabled is still noticed on the next enable.
 */
#include "game/ExtraCell.h"

#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/PropPages.h"

ENGINE_COMPONENT(ExtraCell, "ExtraCell")
    .field("Add", &ExtraCell::Add)
    .method("OnAddClick", &ExtraCell::OnAddClick);

void ExtraCell::OnEnable() {
  if (engine::Object* plus = Add.Get())
    plus->SetActive(DataController::Instance()->eliminateAreaLength < 8);
  // The listener holds a Ref rather than `this`, and checks it before touching the component.
  engine::Ref<ExtraCell> self(this);
  listener_ =
      UI::EventManager::AddCell.Register([self](const UI::GameEvent&, const UI::GameEventArgs&) {
        if (ExtraCell* cell = self.Get())
          if (engine::Object* plus = cell->Add.Get()) plus->SetActive(false);
      });
}

void ExtraCell::OnDisable() {
  UI::EventManager::AddCell.Remove(listener_);
  listener_ = 0;
}

void ExtraCell::OnAddClick() {
  if (DataController::Instance()->eliminateAreaLength <= 7) PropPages::OpenAddSlot();
}
