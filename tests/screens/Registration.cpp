// This test executable's component types, entered into the registry before the first test:
// the shipped pages of the screens name types of every layer below.
#include "tests/support/RegisterBeforeTests.h"
#include "engine/scrolllist/RegisterScrollList.h"
#include "foundation/atlas/RegisterAtlas.h"
#include "foundation/localization/RegisterLocalization.h"
#include "foundation/scene/RegisterScene.h"
#include "game/RegisterGame.h"
#include "screens/RegisterScreens.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] {
  engine::RegisterScrollList();
  RegisterAtlas();
  RegisterLocalization();
  RegisterScene();
  QUI::RegisterUi();
  QUI::RegisterUiEffects();
  RegisterGame();
  RegisterScreens();
});
}  // namespace
