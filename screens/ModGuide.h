// The tutorial's page-stack root, apart from the main menu's so that its layer stays above
// the pages; nothing opens pages on it.
#pragma once

#include "ui/UIMod.h"

namespace UI {

class ModGuide : public QUI::UIMod<ModGuide> {
 public:
  // Out of line, so that registering the type links the file with its description.
  void Awake() override;
};

}  // namespace UI
