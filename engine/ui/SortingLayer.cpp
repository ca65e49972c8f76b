// The sorting layer table.
#include "engine/ui/SortingLayer.h"

namespace engine::ui {

namespace {
// Keeps layer names in one table where the index is the sort value and "Default" stays at 0.
// Define skips further "Default" entries: after defining "Back" and "Front", "Front" sorts as 2.
std::vector<std::string>& Table() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayer::Define(std::vector<std::string> names) {
  auto& t = Table();
  t.assign(1, "Default");
  for (auto& n : names)
    if (n != "Default") t.push_back(std::move(n));
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& t = Table();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return static_cast<int>(i);
  return 0;
}

const std::vector<std::string>& SortingLayer::Names() {
  return Table();
}

}  // namespace engine::ui
