// This test executable's component types, entered into the registry before the first test.
#include "client/RegisterClient.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { RegisterClient(); });
}  // namespace
