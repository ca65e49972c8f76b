#include "screens/SettingDialog.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void SettingDialog::Show() {
  engine::LogInfo("[SettingDialog] Show");
}

}  // namespace UI
