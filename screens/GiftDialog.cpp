#include "screens/GiftDialog.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void GiftDialog::Show() {
  engine::LogInfo("[GiftDialog] Show");
}

}  // namespace UI
