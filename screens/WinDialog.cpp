#include "screens/WinDialog.h"

#include <sstream>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "screens/Analytics.h"
#include "screens/AudioManager.h"
#include "screens/EvaluateDialog.h"
#include "screens/GameBoard.h"
#include "screens/ModMenu.h"
#include "screens/SpinDialog.h"
#include "screens/TableData.h"
#include "screens/ThemeDialog.h"

ENGINE_COMPONENT(UI::WinDialog, "WinDialog")
    .field("stars", &UI::WinDialog::stars)
    .method("OnUIShowArgs", &UI::WinDialog::OnUIShowArgs)
    .method("OnHomeClick", &UI::WinDialog::OnHomeClick)
    .method("OnAgainClick", &UI::WinDialog::OnAgainClick)
    .method("OnNextClick", &UI::WinDialog::OnNextClick)
    .method("OnThemeClick", &UI::WinDialog::OnThemeClick)
    .method("OnSpinClick", &UI::WinDialog::OnSpinClick);

namespace UI {

namespace {
// At most 7 significant digits, as the level-end events carry the play time.
std::string Seconds(float t) {
  std::ostringstream s;
  s.precision(7);
  s << t;
  return s.str();
}
}  // namespace

void WinDialog::Show(int star) {
  ModMenu::OverlayDialog("UI/WinDialog", {star});
  CountAttempt("win");
  GameBoard::EndLevel();
  DataController* data = DataController::Instance();
  Analytics::Event("Level_Success",
                   {{"LV" + std::to_string(CurrentLevel()), "Time:" + Seconds(data->Gametime)}});
}

void WinDialog::OnUIShowArgs(int star) {
  AudioManager::PlaySfx("Audio/win");
  level_ = CurrentLevel();
  // The level, its stars and what they unlock reach the file in one write.
  CommonService::Payout payout(Services::Common());
  if (level_ > 0) Services::Common().SetLevel(level_, star);
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < star);
  if (TableData* table = TableData::Instance()) {
    table->UnlockSkinByLevel(level_);
    table->UnlockThemeByLevel(level_);
    table->SaveStates();
  }
  DataController* data = DataController::Instance();
  if (data->ShouldEvaluate()) {
    EvaluateDialog::Show();
    data->ChangeEvaluteLevel();
  }
}

void WinDialog::OnHomeClick() {
  GoHome();
}
void WinDialog::OnAgainClick() {
  Play(level_);
}
void WinDialog::OnNextClick() {
  Play(level_ + 1);
}
void WinDialog::OnThemeClick() {
  ThemeDialog::Show();
}
void WinDialog::OnSpinClick() {
  SpinDialog::Show();
}

}  // namespace UI
