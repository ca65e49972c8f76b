/*
 * Gives level dialogs their shared hold on the level and their ways out of it. OnUIShow and
 * OnUIClose pair HoldLevel with ReleaseLevel, so overrides must call these base versions to keep
 * the hold balanced.
 */
#include "screens/LevelDialog.h"

#include <cstdlib>

#include "client/Client.h"
#include "game/DataController.h"
#include "game/SavedNumbers.h"
#include "screens/AdService.h"
#include "screens/AudioManager.h"
#include "screens/GameBoard.h"
#include "screens/GameController.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "ui/UIStack.h"

namespace UI {

void LevelDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  GameBoard::HoldLevel();
  if (dialogSound) AudioManager::PlaySfx("Audio/dialog");
}

void LevelDialog::OnUIClose() {
  GameBoard::ReleaseLevel();
  if (dialogSound) AudioManager::PlaySfx("Audio/dialog");
  QUI::UIBehaviour::OnUIClose();
}

void LevelDialog::Close() {
  QUI::UIStack::CloseGroupOf(object());
}

void LevelDialog::CountAttempt(const std::string& placement) {
  DataController* data = DataController::Instance();
  data->GameTimes = SaturatingAdd(data->GameTimes, 1);
  GameClient::Client* host = GameClient::Client::Ins();
  // With k = 3, also the value used without a client or config, attempts 3, 6 and 9 request an ad.
  // Zero is tested before the modulo to avoid dividing by it, and a negative k acts like its
  // absolute value.
  const int k = host && host->Config ? host->Config->InterIntervalAfterGame : 3;
  if (k != 0 && data->GameTimes % std::abs(k) == 0)
    if (AdService* ads = AdService::Ins()) ads->ShowInter(placement);
}

void LevelDialog::GoHome() {
  ModMenu* menu = ModMenu::Ins();
  if (menu && MainBoard::Group && menu->IsOnStack(MainBoard::Group))
    menu->BackTo(MainBoard::Group, true);
}

void LevelDialog::Play(int level) {
  // Going home comes first, so a level that fails to initialise leaves the player there.
  GoHome();
  if (!GameController::Instance()->Init(level, true)) return;
  GameBoard::Show();
}

int LevelDialog::CurrentLevel() {
  DataController* data = DataController::Ins();
  return data && data->levelData ? data->levelData->TheLevel() : 0;
}

}  // namespace UI
