// A skin (background) row as the skin list shows it.
#pragma once

#include <string>

namespace UI {

struct SkinInfo {
  int SkinId = 0;
  int unlockLevel = 0;
  bool isUnlock = false;
  std::string SkinName;  // a localization key
  bool isCurrentSelect = false;
};

}  // namespace UI
