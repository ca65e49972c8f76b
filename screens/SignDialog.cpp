#include "screens/SignDialog.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void SignDialog::Show() {
  engine::LogInfo("[SignDialog] Show");
}

}  // namespace UI
