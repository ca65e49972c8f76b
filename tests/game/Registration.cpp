// This test executable's component types, entered into the registry before the first test.
#include "foundation/scene/RegisterScene.h"
#include "game/RegisterGame.h"
#include "tests/support/RegisterBeforeTests.h"
#include "ui/RegisterUiEffects.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] {
  RegisterScene();
  QUI::RegisterUiEffects();
  RegisterGame();
});
}  // namespace
