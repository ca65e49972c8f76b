// This test executable's component types, entered into the registry before the first test.
#include "tests/support/RegisterBeforeTests.h"
#include "foundation/scene/RegisterScene.h"
#include "game/RegisterGame.h"
#include "screens/RegisterScreens.h"

namespace {
const bool registered =
    tests::RegisterBeforeTests([] { RegisterScene(); RegisterGame(); RegisterScreens(); });
}  // namespace
