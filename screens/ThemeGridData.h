// One page of the theme list: up to nine themes.
#pragma once

#include <vector>

#include "screens/ThemeInfo.h"

struct ThemeGridData {
  static constexpr int kCells = 9;
  std::vector<ThemeInfo> _ThemeInfos;
};
