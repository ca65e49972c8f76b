// This test executable's component types, entered into the registry before the first test.
#include "tests/support/RegisterBeforeTests.h"
#include "ui/RegisterUiEffects.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { QUI::RegisterUiEffects(); });
}  // namespace
