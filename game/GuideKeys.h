// Reading and writing the lesson keys of DefineData in the engine's plain settings store.
// Without a store (tools, bare tests) no lesson counts as done and nothing is recorded.
#pragma once

#include <string_view>

struct GuideKeys {
  static bool Done(std::string_view key);
  // Stores "done"; true when the key was new.
  static bool Record(std::string_view key);
};
