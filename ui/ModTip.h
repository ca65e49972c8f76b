// The tip layer's root: a page stack of its own, outside the main menu's, that the short
// message tip (UI::CommonTip) is spawned from.
#pragma once

#include "ui/UIMod.h"

class ModTip : public QUI::UIMod<ModTip> {
 public:
  // Out of line, so that registering the type links the file with its description.
  void Awake() override;
};
