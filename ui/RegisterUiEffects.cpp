// Every component type of the UI effects, listed once.
#include "ui/RegisterUiEffects.h"

#include <typeindex>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/fit/ScreenFit.h"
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
}

}  // namespace QUI
