// Toggles and toggle groups.
#include "engine/ui/Toggle.h"

namespace engine::ui {

// Keeps a toggle's state, its checkmark and its group in step. Clicks and submits pass through
// InternalToggle to Set, which may refuse the change, and otherwise stores it, has the group turn
// the others off, updates the graphic and raises the event. The group knows a toggle only while it
// is registered, which OnEnable and OnDisable take care of.
ToggleGroup* Toggle::group() const {
  return dynamic_cast<ToggleGroup*>(group_.Get());
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group()) old->UnregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

void Toggle::Start() {
  if (ToggleGroup* g = group()) g->EnsureValidState();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) {
    g->canvasRendererAlpha = isOn_ ? 1.0f : 0.0f;
    g->NoteChange();
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group();
  // An inactive toggle skips the group's rules and takes the value as given.
  if (g && isActiveAndEnabled()) {
    if (!on && isOn_ && !g->allowSwitchOff) {
      bool another = false;
      for (Toggle* t : g->ActiveToggles())
        if (t != this) another = true;
      if (!another) return;  // the last one on stays on
    }
  }
  // Stored before the group is told, so listeners of the toggles being turned off already see this
  // one on. Their events come before this toggle's own.
  isOn_ = on;
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
  InternalToggle();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Component>& r) { return r.Get() == t || !r; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  // Iterates over a copy, as a listener may register or unregister toggles during the loop.
  auto copy = toggles_;
  for (auto& r : copy) {
    auto* t = dynamic_cast<Toggle*>(r.Get());
    if (!t || t == on || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& r : toggles_)
    if (auto* t = dynamic_cast<Toggle*>(r.Get()); t && t->isOn_) on.push_back(t);
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Set refuses to turn off the last toggle that is on, so the flag is raised for the loop and
  // restored afterwards.
  bool old = allowSwitchOff;
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& r : copy)
    if (auto* t = dynamic_cast<Toggle*>(r.Get())) t->Set(false, sendCallback);
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  auto on = ActiveToggles();
  if (!allowSwitchOff && on.empty()) {
    for (auto& r : toggles_)
      if (auto* t = dynamic_cast<Toggle*>(r.Get())) {
        t->SetIsOn(true);
        return;
      }
  }
  // With several on, the first registered stays on, even if switching off is allowed.
  if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine::ui
