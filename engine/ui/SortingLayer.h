// Sorting layers by name: "Default" is value 0; others are defined in order after it and
// sort above it. Unknown names sort as "Default". One table for the process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class SortingLayer {
 public:
  // Replaces the layers after "Default" with `names` (in drawing order, lowest first).
  static void Define(std::vector<std::string> names);
  // The layer's place in drawing order; 0 for "Default", empty and unknown names.
  static int GetLayerValueFromName(std::string_view name);
  static const std::vector<std::string>& Names();
};

}  // namespace engine::ui
