// The visibility switches by navigation state.
#include "ui/focus/FocusVisibility.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/focus/FocusManager.h"

namespace QPlugin::Focus {

namespace {

// Asks Existing() rather than Ins(), so the question never makes a manager; having none counts as
// navigation off.
bool NavigationOn() {
  FocusManager* m = FocusManager::Existing();
  return m && m->Enable();
}

}  // namespace

void DisableOnFocusable::OnEnable() {
  // Nothing here shows the object again if navigation changes later; another script must activate
  // it.
  if (NavigationOn()) object().SetActive(false);
}

void EnableOnFocusable::OnEnable() {
  if (!NavigationOn()) object().SetActive(false);
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::DisableOnFocusable, "DisableOnFocusable");
ENGINE_COMPONENT(QPlugin::Focus::EnableOnFocusable, "EnableOnFocusable");
