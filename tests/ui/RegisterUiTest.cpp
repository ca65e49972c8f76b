// The module's registration enters every ui component type under its template name.
#include <gtest/gtest.h>

#include "engine/template/ComponentRegistry.h"
#include "ui/RegisterUi.h"

namespace {

TEST(RegisterUi, EveryComponentTypeOfTheModuleIsKnownByName) {
  QUI::RegisterUi();  // a second call changes nothing
  for (const char* name : {"UIPool", "UIStack", "UIMod", "MsgTest", "ModTip", "CommonTip",
                           "WaitTip", "Black", "FullScreen"})
    EXPECT_TRUE(engine::ComponentRegistry::Instance().Find(name)) << name;
  const engine::ComponentType* mod = engine::ComponentRegistry::Instance().Find("ModTip");
  ASSERT_TRUE(mod);
  EXPECT_TRUE(mod->FindField("CanvasSortOffset"));  // inherited from the stack
}

}  // namespace
