/*
 * Registers the piggy bank's page root and passes Awake to its base.
 */
#include "screens/ModPiggyBank.h"

#include "engine/template/ComponentRegistry.h"

void ModPiggyBank::Awake() {
  QUI::UIMod<ModPiggyBank>::Awake();
}

ENGINE_COMPONENT(ModPiggyBank, "ModPiggyBank").base<QUI::UIMod<>>();
