// This test executable's component types, entered into the registry before the first test.
#include "TestPages.h"
#include "engine/template/ComponentRegistry.h"
#include "tests/support/RegisterBeforeTests.h"
#include "ui/RegisterUi.h"

namespace {
const bool registered = tests::RegisterBeforeTests([] {
  QUI::RegisterUi();
  engine::RegisterComponent<uitest::TypedDialog>();
  engine::RegisterComponent<uitest::AccountPage>();
  engine::RegisterComponent<uitest::NoArgsDialog>();
  engine::RegisterComponent<uitest::SinglePage>();
  engine::RegisterComponent<uitest::Hook>();
});
}  // namespace
