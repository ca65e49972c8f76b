// The piggy bank's page-stack root: a root of its own beside the menu's. Nothing opens pages on
// it; it stands so that a scene may hold it like the other roots.
#pragma once

#include "ui/UIMod.h"

class ModPiggyBank : public QUI::UIMod<ModPiggyBank> {
 public:
  // Out of line, so that registering the type links the file with its description.
  void Awake() override;
};
