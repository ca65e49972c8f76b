// The page stack's and tips' component types, the focus navigation's, and the joins of the
// show effects to them.
#include "ui/RegisterUi.h"

#include "engine/line/RegisterLine.h"
#include "engine/scrolllist/RegisterScrollList.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/RegisterAtlas.h"
#include "foundation/localization/RegisterLocalization.h"
#include "foundation/pool/RegisterPool.h"
#include "foundation/scene/RegisterScene.h"
#include "ui/Black.h"
#include "ui/CommonTip.h"
#include "ui/FullScreen.h"
#include "ui/ModTip.h"
#include "ui/MsgTest.h"
#include "ui/UIMod.h"
#include "ui/UIPool.h"
#include "ui/UIStack.h"
#include "ui/WaitTip.h"
#include "ui/focus/RegisterFocus.h"
#include "ui/list/SimpleCellView.h"
#include "ui/list/SimpleScroller.h"
#include "ui/tween/DialogTween.h"
#include "ui/tween/ScreenFade.h"

namespace QUI {

void RegisterUi() {
  // What this module's types and templates use from the modules below it first.
  engine::ui::RegisterComponents();
  engine::RegisterLine();
  engine::RegisterScrollList();
  RegisterAtlas();
  RegisterLocalization();
  RegisterPool();
  RegisterScene();

  engine::RegisterComponent<UIPool>();
  engine::RegisterComponent<UIStack>();
  engine::RegisterComponent<UIMod<>>();
  engine::RegisterComponent<MsgTest>();
  engine::RegisterComponent<ModTip>();
  engine::RegisterComponent<UI::CommonTip>();
  engine::RegisterComponent<UI::WaitTip>();
  engine::RegisterComponent<UI::Black>();
  engine::RegisterComponent<UI::FullScreen>();
  engine::RegisterComponent<SimpleScroller>();
  engine::RegisterComponent<SimpleCellView>();
  QPlugin::Focus::RegisterFocus();
  DialogTween::SetBackHandler(&UIStack::CloseGroupOf);
  // The black layer picks real time itself when the game is paused, as the fade asks.
  UI::ScreenFade::Use([](float duration, bool /*realTime*/) { UI::Black::FadeIn(duration); });
}

}  // namespace QUI
