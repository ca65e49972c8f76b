#include "screens/ShopDialog.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void ShopDialog::Show(ItemType type) {
  engine::LogInfo("[ShopDialog] Show type=" + std::to_string(static_cast<int>(type)));
}

}  // namespace UI
