/*
 * Registers the tutorial's page root and passes Awake to its base.
 */
#include "screens/ModGuide.h"

#include "engine/template/ComponentRegistry.h"

void UI::ModGuide::Awake() {
  QUI::UIMod<ModGuide>::Awake();
}

ENGINE_COMPONENT(UI::ModGuide, "ModGuide").base<QUI::UIMod<>>();
