#include "screens/FreePropsDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::FreePropsDialog, "FreePropsDialog")
    .method("OnCloseClick", &UI::FreePropsDialog::OnCloseClick);

namespace UI {

void FreePropsDialog::Show() { ModMenu::OverlayDialog("UI/FreePropsDialog"); }

}  // namespace UI
