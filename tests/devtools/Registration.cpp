// This test executable's component types, entered into the registry before the first test.
#include "devtools/RegisterDevtools.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] { devtools::RegisterDevtools(); });
}  // namespace
