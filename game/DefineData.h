// Keys of the engine's plain settings store that record finished tutorial lessons: the first
// use of a prop stores "done" under its key, and later visits of the lesson's level skip it.
#pragma once

struct DefineData {
  static constexpr const char* Guide_2 = "guide_2";  // undo, level 2
  static constexpr const char* Guide_3 = "guide_3";  // hint, level 3
  static constexpr const char* Guide_4 = "guide_4";  // shuffle, level 4
};
