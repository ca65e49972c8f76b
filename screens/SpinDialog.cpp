#include "screens/SpinDialog.h"

#include <string>

#include "engine/base/Log.h"

void SpinDialog::Show() {
  engine::LogInfo("[SpinDialog] Show");
}
