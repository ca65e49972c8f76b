#include "ui/ModTip.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(ModTip, "ModTip").base<QUI::UIMod<>>();
