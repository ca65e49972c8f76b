#include "screens/FreePropsDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::FreePropsDialog, "FreePropsDialog")
    .method("OnCloseClick", &UI::FreePropsDialog::OnCloseClick);

namespace UI {

// Out of line, so the registration list links this file and its description.
FreePropsDialog::FreePropsDialog() {
  dialogSound = true;
}

void FreePropsDialog::Show() {
  ModMenu::OverlayDialog("UI/FreePropsDialog");
}

}  // namespace UI
