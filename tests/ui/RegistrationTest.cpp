// Every effect component is known to templates by its name once the module is registered.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/RegisterUiEffects.h"

namespace {

// The log capture has to exist before the registration call, so that an error logged during
// registration is counted by the zero check right after it.
TEST(RegisterUiEffects, EveryComponentIsKnownByName) {
  engine::LogCapture log;
  QUI::RegisterUiEffects();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // A missing name does not stop the loop. EXPECT_NE carries on to the next one and prints the
  // name that failed, so one run reports each gap. A component added to the module is covered only
  // once its name is added here.
  for (const char* name : {"DoPosition",
                           "DoScale",
                           "DialogTween",
                           "TweenOnUIShow",
                           "UIFadeIn",
                           "TabTween",
                           "ClickToShake",
                           "ScreenFit",
                           "TabBtn",
                           "SimpleList",
                           "ShowByFunc",
                           "ScrollRectPoints",
                           "UIEffectOrder",
                           "AutoScale",
                           "CurveAlpha",
                           "Rotate",
                           "Move",
                           "MouseLook",
                           "UVMove",
                           "SpriteFrameAnim",
                           "AnimatorCheckEnd",
                           "AtsMobileVegatation",
                           "MulMatParticle",
                           "SampleAnimation",
                           "ClipImageByMoveVert",
                           "SoulStoneClipEffect",
                           "CurtainEffect",
                           "CurtainEffectAuto",
                           "QuadMask",
                           "DarkHole",
                           "PotSprite"})
    EXPECT_NE(engine::ComponentRegistry::Instance().Find(name), nullptr) << name;
  // One type is also checked for a field reachable by name. The ASSERT ends the test on a null
  // type, because the next line dereferences it.
  const engine::ComponentType* dialog = engine::ComponentRegistry::Instance().Find("DoScale");
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog->FindField("loopCount"), nullptr);
}

}  // namespace
