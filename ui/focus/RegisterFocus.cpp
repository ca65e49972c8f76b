// Enters the focus navigation's component types into the registry.
#include "ui/focus/RegisterFocus.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusInputItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItemKinds.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"
#include "ui/focus/FocusScrollView.h"
#include "ui/focus/FocusVisibility.h"

namespace QPlugin::Focus {

// Registers the types one by one and keeps no flag of its own, so a second call would register
// them all again. The names and fields templates use are described apart from this, by the
// ENGINE_COMPONENT entries beside the classes, as in FocusRoot.cpp; a new focus component follows
// the same pattern, with an entry there and a line here.
void RegisterFocus() {
  engine::RegisterComponent<FocusRoot>();
  engine::RegisterComponent<FocusManager>();
  engine::RegisterComponent<FocusInputListener>();
  // Comes ahead of the scroll-view button and the grid item, which name it as their base.
  engine::RegisterComponent<FocusItem>();
  engine::RegisterComponent<FocusItemMulti>();
  engine::RegisterComponent<FocusItemWithExcept>();
  engine::RegisterComponent<FocusItemPress>();
  engine::RegisterComponent<FocusGuideItem>();
  engine::RegisterComponent<FocusInputItem>();
  engine::RegisterComponent<FocusCancelItem>();
  engine::RegisterComponent<FocusShieldCancelItem>();
  engine::RegisterComponent<FocusMenuItem>();
  engine::RegisterComponent<FocusHomeItem>();
  engine::RegisterComponent<DisableOnFocusable>();
  engine::RegisterComponent<EnableOnFocusable>();
  engine::RegisterComponent<FocusFinger>();
  engine::RegisterComponent<FocusScrollViewFix>();
  engine::RegisterComponent<FocusScrollViewItem>();
  engine::RegisterComponent<FocusScrollViewButton>();
  engine::RegisterComponent<FocusOSAItem>();
}

}  // namespace QPlugin::Focus
