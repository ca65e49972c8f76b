// This test executable's component types, entered into the registry before the first test:
// every module the game's scenes and pages use.
#include "client/RegisterClient.h"
#include "engine/line/RegisterLine.h"
#include "engine/scrolllist/RegisterScrollList.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/RegisterAtlas.h"
#include "foundation/localization/RegisterLocalization.h"
#include "foundation/pool/RegisterPool.h"
#include "foundation/scene/RegisterScene.h"
#include "game/RegisterGame.h"
#include "screens/RegisterScreens.h"
#include "tests/support/RegisterBeforeTests.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] {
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
  RegisterClient();
  RegisterScreens();
});
}  // namespace
