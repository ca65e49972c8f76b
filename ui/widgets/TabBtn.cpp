// Tab buttons.
#include "ui/widgets/TabBtn.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

namespace UI {

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* p = o.Get()) p->SetActive(shown);
}

}  // namespace

void TabBtn::Awake() {
  _toggle = GetComponent<engine::ui::Toggle>();
  if (engine::ui::Toggle* t = _toggle.Get()) {
    engine::Ref<TabBtn> self(this);
    // The listener holds a Ref and tests it before the call; its number is kept so OnDestroy can
    // remove it from the toggle.
    listener_ = t->onValueChanged.AddListener([self](bool on) {
      if (TabBtn* b = self.Get()) b->OnToggleOn(on);
    });
  }
}

void TabBtn::OnDestroy() {
  if (engine::ui::Toggle* t = _toggle.Get()) t->onValueChanged.RemoveListener(listener_);
}

void TabBtn::SetActive(bool active) {
  if (!active) return;
  if (engine::ui::Toggle* t = _toggle.Get()) t->SetIsOn(true);
}

void TabBtn::OnToggleOn(bool active) {
  // A toggle going off is ignored, because a tab is switched off by the sibling that takes over. A
  // tab already active is not activated again.
  if (active && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
  Show(activeNode, active);
  Show(disactiveNode, !active);
  // Set before any event is raised, so a handler that calls OnToggleOn(true) on this tab again
  // stops there.
  isActived = active;
  if (active) {
    engine::Object* own = _toggle ? &_toggle->object() : &object();
    if (engine::Object* parent = own->parent()) {
      for (engine::Object* sibling : parent->children()) {
        // Siblings not active in the hierarchy are passed over: they keep their state and raise no
        // event.
        if (!sibling->activeInHierarchy()) continue;
        TabBtn* other = sibling->GetComponent<TabBtn>();
        // This goes one level deep, since a call with false skips this block. Tabs that were
        // already off are told again and raise their event with false.
        if (other && other != this) other->HandleData(false);
      }
    }
  }
  // Must follow the siblings' switch-off: an object listed in the contents of two tabs is hidden
  // by the old one and then shown here.
  for (const auto& c : contents) Show(c, active);
  onActiveChange.Invoke(active, customArg);
}

}  // namespace UI

ENGINE_COMPONENT(UI::TabBtn, "TabBtn")
    .field("activeNode", &UI::TabBtn::activeNode)
    .field("disactiveNode", &UI::TabBtn::disactiveNode)
    .field("contents", &UI::TabBtn::contents)
    .field("onActiveChange", &UI::TabBtn::onActiveChange)
    .field("customArg", &UI::TabBtn::customArg)
    .field("isActived", &UI::TabBtn::isActived)
    .method("SetActive", &UI::TabBtn::SetActive)
    .method("OnToggleOn", &UI::TabBtn::OnToggleOn);
