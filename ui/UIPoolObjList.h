// The instances of one page template in a page pool: those in use and those parked for
// reuse, oldest first (reuse is first in, first out).
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/template/Prototype.h"

namespace engine {
class Object;
}

namespace QUI {

class UIPoolObjList {
 public:
  // The oldest parked instance still alive (a destroyed one is logged and skipped), else a
  // new instance of `prefab` under `parent` with the template's local placement.
  engine::Object* Spawn(const engine::PrototypePtr& prefab, engine::Object* parent);
  // Out of use; parked at the end unless `destroy`.
  void Despawn(const engine::Ref<engine::Object>& instance, bool destroy);
  // Destroys every instance when `destroy`; in every case forgets them all.
  void Clean(bool destroy);

  const std::vector<engine::Ref<engine::Object>>& spawned() const { return _spawned; }
  const std::deque<engine::Ref<engine::Object>>& despawned() const { return _despawned; }

 private:
  std::vector<engine::Ref<engine::Object>> _spawned;
  std::deque<engine::Ref<engine::Object>> _despawned;
};

}  // namespace QUI
