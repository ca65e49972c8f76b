// Event system: selection and the current instance.
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Keeps the selected object and tells the old and new objects when it changes. Enabling and
// disabling register the component with its world's UISystem, and current() reads the answer back
// from the current world's UISystem, so without a world or UISystem it is null.
void EventSystem::OnEnable() {
  if (UISystem* ui = UISystem::Of(world())) ui->RegisterEventSystem(this);
}

void EventSystem::OnDisable() {
  if (UISystem* ui = UISystem::Of(world())) ui->UnregisterEventSystem(this);
}

void EventSystem::Start() {
  // A selection made before Start wins over the configured first one.
  if (!selected_ && firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.Get());
}

EventSystem* EventSystem::current() {
  World* w = World::Current();
  UISystem* ui = w ? UISystem::Of(*w) : nullptr;
  return ui ? ui->eventSystem() : nullptr;
}

void EventSystem::SetSelectedGameObject(Object* selected) {
  if (selecting_) return;  // a select handler selecting again: ignored, as it would loop
  if (selected_.Get() == selected) return;
  selecting_ = true;
  BaseEventData data(this);
  if (Object* old = selected_.Get())
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Stored between the two notices: deselect handlers still see the old object as current, select
  // handlers already see the new one.
  selected_ = selected;
  if (selected)
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

bool ExecuteEvents::Click(Object* target) {
  PointerEventData data(EventSystem::current());
  return Execute<IPointerClickHandler>(target,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

bool EventSystem::IsPointerOverGameObject() const {
  UISystem* ui = UISystem::Of(world());
  if (!ui) return false;
  // Runs a new hit test on each call.
  return ui->HitTest(ui->pointer().position) != nullptr;
}

}  // namespace engine::ui
