// A theme (tile picture set) row as the theme list shows it.
#pragma once

#include <string>

struct ThemeInfo {
  int TemeId = 0;
  int unlockLevel = 0;
  bool isUnlock = false;
  std::string TemeName;  // a localization key
  bool isCurrentUse = false;
};
