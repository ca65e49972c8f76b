#include "game/GameDialogs.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {
void WinDialog::Show(int star) {
  engine::LogInfo("[WinDialog] Show star=" + std::to_string(star));
}
void LoseDialog::Show() {
  engine::LogInfo("[LoseDialog] Show");
}
}  // namespace UI

void ReviveDialog::Show() {
  engine::LogInfo("[ReviveDialog] Show");
}
