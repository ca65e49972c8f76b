// This test executable's component types, entered into the registry before the first test.
#include "tests/support/RegisterBeforeTests.h"
#include "app/RegisterModules.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { RegisterModules(); });
}  // namespace
