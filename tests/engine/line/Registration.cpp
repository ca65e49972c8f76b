// This test executable's component types, entered into the registry before the first test.
#include "tests/support/RegisterBeforeTests.h"
#include "engine/line/RegisterLine.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { engine::RegisterLine(); });
}  // namespace
