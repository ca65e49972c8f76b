/*
 * Shows two help pages in turn and stops game time meanwhile. OnUIShow saves the time scale and
 * sets it to 0; OnUIClose and OnDestroy both go through Restore, with freezing_ marking whether a
 * saved scale is still owed.
 */
#include "screens/HelpDialog.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "game/Services.h"
#include "screens/ModMenu.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::HelpDialog, "HelpDialog")
    .field("page1Obj", &UI::HelpDialog::page1Obj)
    .field("page2Obj", &UI::HelpDialog::page2Obj)
    .method("OnClick", &UI::HelpDialog::OnClick);

namespace UI {

void HelpDialog::Show() {
  ModMenu::OverlayDialog<HelpDialog>();
}

void HelpDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  if (page1Obj) page1Obj->SetActive(true);
  if (page2Obj) page2Obj->SetActive(false);
  // A second show while already frozen must not save again, or the stored scale would become 0 and
  // time would stay stopped after closing.
  if (!freezing_) {
    savedScale_ = world().time().timeScale;
    freezing_ = true;
  }
  world().SetTimeScale(0);
}

void HelpDialog::OnClick() {
  if (page2Obj && page2Obj->activeSelf()) {
    QUI::UIStack::CloseGroupOf(object());
    return;
  }
  if (page1Obj) page1Obj->SetActive(false);
  if (page2Obj) page2Obj->SetActive(true);
}

void HelpDialog::Restore() {
  // Makes the second call harmless when a close is followed by destruction.
  if (!freezing_) return;
  freezing_ = false;
  // The scale it found: a help opened over a slowed or stopped game leaves it so.
  world().SetTimeScale(savedScale_);
}

void HelpDialog::OnUIClose() {
  Restore();
  Services::Common().SetGuideState();
  QUI::UIBehaviour::OnUIClose();
}

void HelpDialog::OnDestroy() {
  Restore();
  QUI::UIBehaviour::OnDestroy();
}

}  // namespace UI
