/*
 * Opens the defeat dialog, ends the level and reports the failure, then routes the buttons to
 * replay, home, themes or the spin. The level number is stored when the dialog opens and used
 * again by the replay button.
 */
#include "screens/LoseDialog.h"

#include <sstream>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "screens/Analytics.h"
#include "screens/AudioManager.h"
#include "screens/GameBoard.h"
#include "screens/ModMenu.h"
#include "screens/SpinDialog.h"
#include "screens/ThemeDialog.h"

ENGINE_COMPONENT(UI::LoseDialog, "LoseDialog")
    .method("OnUIShowArgs", &UI::LoseDialog::OnUIShowArgs)
    .method("OnHomeClick", &UI::LoseDialog::OnHomeClick)
    .method("OnAgainClick", &UI::LoseDialog::OnAgainClick)
    .method("OnThemeClick", &UI::LoseDialog::OnThemeClick)
    .method("OnSpinClick", &UI::LoseDialog::OnSpinClick);

namespace UI {

void LoseDialog::Show() {
  ModMenu::OverlayDialog("UI/LoseDialog");
  CountAttempt("lose");
  GameBoard::EndLevel();
  std::ostringstream t;
  t.precision(7);
  // The event reads the time and level after EndLevel, so both must survive it. The time keeps at
  // most seven significant digits: 123.456789 is sent as 123.4568.
  t << DataController::Instance()->Gametime;
  Analytics::Event("Level_Failed", {{"LV" + std::to_string(CurrentLevel()), "Time:" + t.str()}});
}

void LoseDialog::OnUIShowArgs() {
  level_ = CurrentLevel();
  AudioManager::PlaySfx("Audio/lose");
}

void LoseDialog::OnHomeClick() {
  GoHome();
}
void LoseDialog::OnAgainClick() {
  Play(level_);
}
void LoseDialog::OnThemeClick() {
  ThemeDialog::Show();
}
void LoseDialog::OnSpinClick() {
  SpinDialog::Show();
}

}  // namespace UI
