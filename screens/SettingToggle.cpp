/*
 * Mirrors the state of the toggle on the same object onto two nodes, one the opposite of the
 * other.
 */
#include "screens/SettingToggle.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::SettingToggle, "SettingToggle")
    .field("onNode", &UI::SettingToggle::onNode)
    .field("offNode", &UI::SettingToggle::offNode)
    .method("Refresh", &UI::SettingToggle::Refresh);

namespace UI {

void SettingToggle::Awake() {
  engine::ui::Toggle* toggle = GetComponent<engine::ui::Toggle>();
  _toggle = toggle;
  // Without a toggle no listener is added, and Refresh returns early from then on, leaving both
  // nodes as they are.
  if (!toggle) return;
  engine::Ref<SettingToggle> self(this);
  listener_ = toggle->onValueChanged.AddListener([self](bool) {
    if (SettingToggle* t = self.Get()) t->Refresh();
  });
  Refresh();
}

// Shown again each time: a dialog may set its toggle without notifying before it opens.
void SettingToggle::OnEnable() {
  Refresh();
}

void SettingToggle::OnDestroy() {
  // The toggle may be gone before this component, so its reference is tested before the listener
  // is removed.
  if (engine::ui::Toggle* toggle = _toggle.Get(); toggle && listener_)
    toggle->onValueChanged.RemoveListener(listener_);
}

void SettingToggle::Refresh() {
  engine::ui::Toggle* toggle = _toggle.Get();
  if (!toggle) return;
  if (onNode) onNode->SetActive(toggle->isOn());
  if (offNode) offNode->SetActive(!toggle->isOn());
}

}  // namespace UI
