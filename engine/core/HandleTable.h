// The process-wide table behind engine::Ref<T>: slots of (generation, pointer). Freeing a slot
// bumps its generation, so every handle issued for it reads as none from that moment on.
// Main thread only, like the rest of the object model. Index 0 is never used (0 = none).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class HandleTable {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const Id&) const = default;
  };

  // The one table of the process.
  static HandleTable& Instance();

  Id Allocate(void* target);
  // Retires the slot: handles to it read as none; the index is reused later.
  void Release(Id id);
  void* Get(Id id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.target : nullptr;
  }
  size_t LiveCount() const { return slots_.size() - 1 - free_.size(); }

 private:
  HandleTable() : slots_(1) {}
  struct Slot {
    uint32_t generation = 1;
    void* target = nullptr;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace engine
