/*
 * Opens the extra-slot dialog over the current page and leaves the whole purchase to ExtraSlot,
 * handing it this dialog's object to act for.
 */
#include "screens/AddSquareBarDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "game/ExtraSlot.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::AddSquareBarDialog, "AddSquareBarDialog")
    .method("OnAdClick", &UI::AddSquareBarDialog::OnAdClick)
    .method("OnCloseClick", &UI::AddSquareBarDialog::OnCloseClick);

namespace UI {

void AddSquareBarDialog::Show() {
  ModMenu::OverlayDialog<AddSquareBarDialog>();
}

void AddSquareBarDialog::OnAdClick() {
  ExtraSlot::BuyWithVideo(&object());
}

}  // namespace UI
