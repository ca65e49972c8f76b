#include "app/RegisterModules.h"

#include "backend/RegisterBackend.h"
#include "client/RegisterClient.h"
#include "devtools/RegisterDevtools.h"
#include "engine/line/RegisterLine.h"
#include "engine/scrolllist/RegisterScrollList.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/RegisterAtlas.h"
#include "foundation/localization/RegisterLocalization.h"
#include "foundation/pool/RegisterPool.h"
#include "foundation/scene/RegisterScene.h"
#include "game/RegisterGame.h"
#include "minigame/RegisterMinigame.h"
#include "screens/RegisterScreens.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"

void RegisterModules() {
  engine::ui::RegisterComponents();
  engine::RegisterLine();
  engine::RegisterScrollList();
  RegisterAtlas();
  RegisterLocalization();
  RegisterPool();
  RegisterScene();
  QUI::RegisterUi();
  QUI::RegisterUiEffects();
  RegisterGame();
  RegisterBackend();
  RegisterClient();
  RegisterScreens();
  RegisterMinigame();
  devtools::RegisterDevtools();
}
