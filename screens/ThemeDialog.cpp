#include "screens/ThemeDialog.h"

#include <string>

#include "engine/base/Log.h"

void ThemeDialog::Show() {
  engine::LogInfo("[ThemeDialog] Show");
}
