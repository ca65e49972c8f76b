#include "screens/GameHelpDialog.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void GameHelpDialog::Show() {
  engine::LogInfo("[GameHelpDialog] Show");
}

}  // namespace UI
