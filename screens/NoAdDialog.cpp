/*
 * Opens the dialog by its path and runs its two buttons, both of which end in ModMenu::BackOne.
 */
#include "screens/NoAdDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AdService.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::NoAdDialog, "NoAdDialog")
    .method("OnWatchClick", &UI::NoAdDialog::OnWatchClick)
    .method("OnCloseClick", &UI::NoAdDialog::OnCloseClick);

namespace UI {

void NoAdDialog::Show() {
  ModMenu::OverlayDialog("UI/NoAdDialog");
}

void NoAdDialog::OnWatchClick() {
  AdService* ads = AdService::Ins();
  if (!ads) return;
  ads->ShowVideo([] {
    // The service is looked up again because it may have changed while the video ran; the callback
    // captures nothing, so it holds no stale pointer.
    if (AdService* now = AdService::Ins()) now->AddRemoveAdsTime();
    ModMenu::BackOne();
  });
}

void NoAdDialog::OnCloseClick() {
  ModMenu::BackOne();
}

}  // namespace UI
