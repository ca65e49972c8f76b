// Every component type of the ui module, entered into the template registry at start-up.
#include "ui/RegisterUi.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/Black.h"
#include "ui/CommonTip.h"
#include "ui/ModTip.h"
#include "ui/MsgTest.h"
#include "ui/UIMod.h"
#include "ui/UIPool.h"
#include "ui/UIStack.h"
#include "ui/WaitTip.h"
#include "ui/list/SimpleCellView.h"
#include "ui/list/SimpleScroller.h"

namespace QUI {

void RegisterUi() {
  engine::RegisterComponent<UIPool>();
  engine::RegisterComponent<UIStack>();
  engine::RegisterComponent<UIMod<>>();
  engine::RegisterComponent<MsgTest>();
  engine::RegisterComponent<ModTip>();
  engine::RegisterComponent<UI::CommonTip>();
  engine::RegisterComponent<UI::WaitTip>();
  engine::RegisterComponent<UI::Black>();
  engine::RegisterComponent<SimpleScroller>();
  engine::RegisterComponent<SimpleCellView>();
}

}  // namespace QUI
