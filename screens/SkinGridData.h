// One page of the skin list: up to nine skins.
#pragma once

#include <vector>

#include "screens/SkinInfo.h"

struct SkinGridData {
  static constexpr int kCells = 9;
  std::vector<UI::SkinInfo> _SkinCells;
};
