// Every component type of the UI effects, listed once.
#include "ui/RegisterUiEffects.h"

#include <typeindex>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/curtain/CurtainEffect.h"
#include "ui/curtain/CurtainEffectAuto.h"
#include "ui/fit/ScreenFit.h"
#include "ui/mask/DarkHole.h"
#include "ui/mask/QuadMask.h"
#include "ui/mesh/ClipImageByMoveVert.h"
#include "ui/mesh/SoulStoneClipEffect.h"
#include "ui/motion/AnimatorCheckEnd.h"
#include "ui/motion/AtsMobileVegatation.h"
#include "ui/motion/AutoScale.h"
#include "ui/motion/CurveAlpha.h"
#include "ui/motion/MouseLook.h"
#include "ui/motion/Move.h"
#include "ui/motion/MulMatParticle.h"
#include "ui/motion/Rotate.h"
#include "ui/motion/SampleAnimation.h"
#include "ui/motion/SpriteFrameAnim.h"
#include "ui/motion/UVMove.h"
#include "ui/quad/PotSprite.h"
#include "ui/tween/ClickToShake.h"
#include "ui/tween/DialogTween.h"
#include "ui/tween/DoPosition.h"
#include "ui/tween/DoScale.h"
#include "ui/tween/TabTween.h"
#include "ui/tween/TweenOnUIShow.h"
#include "ui/tween/UIFadeIn.h"
#include "ui/widgets/ScrollRectPoints.h"
#include "ui/widgets/ShowByFunc.h"
#include "ui/widgets/SimpleList.h"
#include "ui/widgets/TabBtn.h"
#include "ui/widgets/UIEffectOrder.h"

namespace QUI {

namespace {

// Each type declares its fields beside its definition; this makes sure it is known.
template <typename T>
void Register() {
  if (!engine::ComponentRegistry::Instance().Find(std::type_index(typeid(T))))
    engine::LogError(std::string("[UI] component type not registered: ") + typeid(T).name());
}

}  // namespace

void RegisterUiEffects() {
  // show effects and tweens
  Register<DoPosition>();
  Register<DoScale>();
  Register<DialogTween>();
  Register<TweenOnUIShow>();
  Register<UIFadeIn>();
  Register<TabTween>();
  Register<ClickToShake>();
  // screen fitting
  Register<UI::ScreenFit>();
  // widgets
  Register<UI::TabBtn>();
  Register<UI::SimpleList>();
  Register<UI::ShowByFunc>();
  Register<ScrollRectPoints>();
  Register<UIEffectOrder>();
  // motion
  Register<AutoScale>();
  Register<CurveAlpha>();
  Register<Rotate>();
  Register<Move>();
  Register<MouseLook>();
  Register<UVMove>();
  Register<UI::SpriteFrameAnim>();
  Register<AnimatorCheckEnd>();
  Register<Game::AtsMobileVegatation>();
  Register<MulMatParticle>();
  Register<SampleAnimation>();
  // image mesh reshaping
  Register<ClipImageByMoveVert>();
  Register<SoulStoneClipEffect>();
  // curtains
  Register<CurtainEffect>();
  Register<CurtainEffectAuto>();
  // screen masks with a hole
  Register<QPlugin::QuadMask>();
  Register<Game::DarkHole>();
  // the textured quad
  Register<QPlugin::PotSprite>();
}

}  // namespace QUI
