/*
 * Records the button that started last as the shared one and switches between two looks, either of
 * which may be unassigned without affecting the other.
 */
#include "game/TakeOutBtn.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(TakeOutBtn, "TakeOutBtn")
    .field("WatchText", &TakeOutBtn::WatchText)
    .field("ON", &TakeOutBtn::ON)
    .field("OFF", &TakeOutBtn::OFF);

void TakeOutBtn::Start() {
  ins_ = engine::Ref<TakeOutBtn>(this);
}

void TakeOutBtn::ShowOn(bool on) {
  if (engine::Object* o = ON.Get()) o->SetActive(on);
  if (engine::Object* o = OFF.Get()) o->SetActive(!on);
}
