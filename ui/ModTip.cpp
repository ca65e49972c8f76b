/*
 * Registers the tip layer's component with UIMod<> as its base type.
 */
#include "ui/ModTip.h"

#include "engine/template/ComponentRegistry.h"

void ModTip::Awake() {
  QUI::UIMod<ModTip>::Awake();
}

ENGINE_COMPONENT(ModTip, "ModTip").base<QUI::UIMod<>>();
