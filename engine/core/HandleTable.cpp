// Slot allocation for generational handles.
#include "engine/core/HandleTable.h"

namespace engine {

HandleTable& HandleTable::Instance() {
  static HandleTable table;
  return table;
}

HandleTable::Id HandleTable::Allocate(void* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void HandleTable::Release(Id id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& s = slots_[id.index];
  if (s.generation != id.generation) return;
  s.target = nullptr;
  // Generation 0 is reserved for "none"; skip it on wrap-around.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
}

}  // namespace engine
