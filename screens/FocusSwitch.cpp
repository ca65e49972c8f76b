// The host's switch for focus navigation.
#include "screens/FocusSwitch.h"

#include "ui/focus/FocusManager.h"

namespace UI {

void EnableFocusNavigation() {
  if (auto* focus = QPlugin::Focus::FocusManager::Ins()) focus->SetEnable(true);
}

}  // namespace UI
