/*
 * Overlays the help page and sounds on open and close; the closing sound sits in OnUIClose rather
 * than in the button handler, so it does not depend on the button.
 */
#include "screens/GameHelpDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AudioManager.h"
#include "screens/ModMenu.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(GameHelpDialog, "GameHelpDialog")
    .method("OnCloseClick", &GameHelpDialog::OnCloseClick);

void GameHelpDialog::Show() {
  UI::ModMenu::OverlayDialog("UI/GameHelpDialog");
  UI::AudioManager::PlaySfx("Audio/dialog");
}

void GameHelpDialog::OnUIClose() {
  UI::AudioManager::PlaySfx("Audio/dialog");
  QUI::UIBehaviour::OnUIClose();
}

void GameHelpDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}
