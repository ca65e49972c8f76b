// The skin and theme table's entries the level flow calls: unlocking by level and the prop
// buttons' areas for the tutorial. The table itself comes with the skins and themes screen;
// until then these only log.
#pragma once

struct TableData {
  static void UnlockSkinByLevel(int level);
  static void UnlockThemeByLevel(int level);
};
