// One entry of the skin and theme table: the level that opens it (0: open from the start)
// and the localization keys of its skin (background) and theme (tile pictures) names.
#pragma once

#include <string>

struct SkinAndThemeData {
  int unlock_level = 0;
  std::string skin_name;
  std::string theme_name;
};
