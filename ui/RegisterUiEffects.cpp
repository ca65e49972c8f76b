// Every component type of the UI effects, listed once.
#include "ui/RegisterUiEffects.h"

#include "engine/line/RegisterLine.h"
#include "engine/scrolllist/RegisterScrollList.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/RegisterAtlas.h"
#include "foundation/localization/RegisterLocalization.h"
#include "foundation/pool/RegisterPool.h"
#include "foundation/scene/RegisterScene.h"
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

// Brings in the lower modules, then hands the effect types to the registry group by group. The
// seven lower registrations are the same, in the same order, as in RegisterUi, so neither function
// relies on the other having run for them. The page stack, the tips, the black layer and
// UI::FullScreen are registered by RegisterUi instead, so templates that mix both kinds of
// component need both calls.
void RegisterUiEffects() {
  // What this module's types and templates use from the modules below it first.
  engine::ui::RegisterComponents();
  engine::RegisterLine();
  engine::RegisterScrollList();
  RegisterAtlas();
  RegisterLocalization();
  RegisterPool();
  RegisterScene();

  // show effects and tweens
  engine::RegisterComponent<DoPosition>();
  engine::RegisterComponent<DoScale>();
  // This only makes the type known. Its back handler is set in RegisterUi, which points it at
  // UIStack::CloseGroupOf, so a set-up that runs this function alone does not join dialogs to the
  // stack.
  engine::RegisterComponent<DialogTween>();
  engine::RegisterComponent<TweenOnUIShow>();
  engine::RegisterComponent<UIFadeIn>();
  engine::RegisterComponent<TabTween>();
  engine::RegisterComponent<ClickToShake>();
  // screen fitting
  engine::RegisterComponent<UI::ScreenFit>();
  // widgets
  engine::RegisterComponent<UI::TabBtn>();
  // Types from UI, Game and QPlugin carry their namespace because this function sits in QUI, where
  // a bare name is looked up first in QUI and then in the global namespace.
  engine::RegisterComponent<UI::SimpleList>();
  engine::RegisterComponent<UI::ShowByFunc>();
  engine::RegisterComponent<ScrollRectPoints>();
  engine::RegisterComponent<UIEffectOrder>();
  // motion
  engine::RegisterComponent<AutoScale>();
  // Each call is a template instantiated for one type, so a new component needs its header
  // included above as well as its line here, and must be registered before a template names it.
  engine::RegisterComponent<CurveAlpha>();
  engine::RegisterComponent<Rotate>();
  engine::RegisterComponent<Move>();
  engine::RegisterComponent<MouseLook>();
  engine::RegisterComponent<UVMove>();
  engine::RegisterComponent<UI::SpriteFrameAnim>();
  engine::RegisterComponent<AnimatorCheckEnd>();
  engine::RegisterComponent<Game::AtsMobileVegatation>();
  engine::RegisterComponent<MulMatParticle>();
  engine::RegisterComponent<SampleAnimation>();
  // image mesh reshaping
  engine::RegisterComponent<ClipImageByMoveVert>();
  engine::RegisterComponent<SoulStoneClipEffect>();
  // curtains
  engine::RegisterComponent<CurtainEffect>();
  engine::RegisterComponent<CurtainEffectAuto>();
  // screen masks with a hole
  engine::RegisterComponent<QPlugin::QuadMask>();
  engine::RegisterComponent<Game::DarkHole>();
  // the textured quad
  engine::RegisterComponent<QPlugin::PotSprite>();
}

}  // namespace QUI
