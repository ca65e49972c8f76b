/*
 * Keeps one handle for each button type in a static table; a later Inject for the same type
 * replaces the earlier one.
 */
#include "game/GuideTargets.h"

#include "engine/core/Object.h"

namespace {
std::array<engine::Ref<engine::Object>, 3>& Table() {
  static std::array<engine::Ref<engine::Object>, 3> table;
  return table;
}
size_t Index(GuideStepType type) {
  // The remainder keeps the index inside the table.
  return static_cast<size_t>(type) % 3;
}
}  // namespace

void GuideTargets::Inject(GuideStepType type, engine::Object* target) {
  Table()[Index(type)] = engine::Ref<engine::Object>(target);
}

engine::Object* GuideTargets::Get(GuideStepType type) {
  return Table()[Index(type)].Get();
}
