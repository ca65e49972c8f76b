/*
 * Overlays the coin page and writes the video's reward on it, read from MiscConfig at each call of
 * OnUIShowArgs: a reward of 50 shows as ": 50".
 */
#include "screens/GetCoinDialog.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "screens/MiscConfig.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::GetCoinDialog, "GetCoinDialog")
    .field("countText", &UI::GetCoinDialog::countText)
    .method("OnUIShowArgs", &UI::GetCoinDialog::OnUIShowArgs)
    .method("OnCloseClick", &UI::GetCoinDialog::OnCloseClick);

namespace UI {

void GetCoinDialog::Show() {
  ModMenu::OverlayDialog<GetCoinDialog>();
}

void GetCoinDialog::OnUIShowArgs() {
  if (countText) countText->SetText(": " + std::to_string(MiscConfig::AdToCoin()));
}

}  // namespace UI
