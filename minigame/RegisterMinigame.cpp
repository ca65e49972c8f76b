#include "minigame/RegisterMinigame.h"

#include "engine/template/ComponentRegistry.h"
#include "minigame/Board.h"
#include "minigame/Floor.h"
#include "minigame/NCell.h"
#include "minigame/NCellLine.h"
#include "minigame/NumberGamePage.h"
#include "minigame/NumberTestRoot.h"
#include "screens/RegisterScreens.h"

void RegisterMinigame() {
  // What this module's types and templates use from the modules below it first.
  RegisterScreens();

  engine::RegisterComponent<Game::Board>();
  engine::RegisterComponent<Game::Floor>();
  engine::RegisterComponent<Game::NCell>();
  engine::RegisterComponent<Game::NCellLine>();
  engine::RegisterComponent<Game::NumberGamePage>();
  engine::RegisterComponent<Game::NumberTestRoot>();
}
