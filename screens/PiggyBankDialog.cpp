#include "screens/PiggyBankDialog.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void PiggyBankDialog::Show() {
  engine::LogInfo("[PiggyBankDialog] Show");
}

}  // namespace UI
