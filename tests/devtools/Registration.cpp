// This test executable's component types, entered into the registry before the first test.
#include "devtools/RegisterDevtools.h"
#include "engine/ui/UISystem.h"
#include "tests/support/RegisterBeforeTests.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] {
  engine::ui::RegisterComponents();
  QUI::RegisterUi();
  QUI::RegisterUiEffects();
  devtools::RegisterDevtools();
});
}  // namespace
