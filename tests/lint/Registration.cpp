// This test executable's component types, entered into the registry before the first test.
#include "app/RegisterModules.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { RegisterModules(); });
}  // namespace
