/*
 * Keeps the button's number equal to the common service's Money by rereading it on events rather
 * than counting itself. The two event registrations live from OnEnable to OnDisable.
 */
#include "screens/PigProp.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/GameEvents.h"
#include "game/Services.h"
#include "screens/PiggyBankDialog.h"

ENGINE_COMPONENT(UI::PigProp, "PigProp")
    .field("ps", &UI::PigProp::ps)
    .field("Money", &UI::PigProp::Money)
    .method("OnPigClick", &UI::PigProp::OnPigClick)
    .method("SetMoney", &UI::PigProp::SetMoney);

namespace UI {

void PigProp::Awake() {
  SetMoney();
}

void PigProp::OnEnable() {
  // The handlers hold a Ref instead of a raw this, so an event that finds the component gone does
  // nothing.
  engine::Ref<PigProp> self(this);
  addListener_ = EventManager::AddPigMoney.Register([self](const GameEvent&, const GameEventArgs&) {
    PigProp* p = self.Get();
    if (!p) return;
    if (p->ps) p->ps->Play();
    p->SetMoney();
  });
  resetListener_ =
      EventManager::ResetPigMoney.Register([self](const GameEvent&, const GameEventArgs&) {
        if (PigProp* p = self.Get()) p->SetMoney();
      });
  // Events raised while the component was disabled were not heard, so the number is read afresh
  // here.
  SetMoney();
}

void PigProp::OnDisable() {
  EventManager::AddPigMoney.Remove(addListener_);
  EventManager::ResetPigMoney.Remove(resetListener_);
  addListener_ = resetListener_ = 0;
}

void PigProp::OnPigClick() {
  PiggyBankDialog::Show();
}

void PigProp::SetMoney() {
  if (Money) Money->SetText(std::to_string(Services::Common().Money));
}

}  // namespace UI
