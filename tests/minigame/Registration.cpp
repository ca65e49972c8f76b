// This test executable's component types, entered into the registry before the first test:
// every module of the program, as the puzzle's scene and the dialogs use them.
#include "app/RegisterModules.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { RegisterModules(); });
}  // namespace
