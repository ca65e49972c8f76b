// The page pool: per page template, the instances in use and those parked for reuse. Its
// own object is where idle instances are parked (inactive). Components on an instance's
// root object that implement IUIPoolBehaviour hear when it is taken out and handed back.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/template/Prototype.h"
#include "ui/UIPoolObjList.h"

namespace QUI {

class UIPool : public engine::Component {
 public:
  UIPool() = default;
  // A pool's bookkeeping refers to live instances: a clone starts empty.
  UIPool(const UIPool&) = delete;

  // An instance of `prefab` (a parked one first, oldest first), active and told
  // OnUISpawned. A template that is none raises std::invalid_argument.
  engine::Object* Spawn(const engine::PrototypePtr& prefab);
  // Hands an instance in use back: OnUIDespawn, then destroyed when `destroy`, else parked
  // inactive under the pool's object. Unknown or absent instances are ignored.
  void Despawn(engine::Object* instance, bool destroy);
  // The same by handle: an instance destroyed from outside is only forgotten.
  void Despawn(const engine::Ref<engine::Object>& instance, bool destroy);
  // Forgets every instance, destroying them first when `destroy`.
  void Clean(bool destroy);

  // The list of `prefab`, or none before its first spawn (for tests and tools).
  const UIPoolObjList* ListOf(const engine::PrototypePtr& prefab) const;
  bool InUse(const engine::Object* instance) const;

 private:
  struct ListSlot {
    engine::PrototypePtr prefab;  // keeps the key alive
    std::unique_ptr<UIPoolObjList> list;
  };
  std::unordered_map<const engine::Prototype*, ListSlot> _prefabToList;
  std::unordered_map<engine::Ref<engine::Object>, UIPoolObjList*> _insToList;
};

// Calls `fn` on each component of `object` (its root only, in component order) that is an I,
// skipping those destroyed meanwhile.
template <typename I, typename Fn>
void ForEachBehaviourOf(engine::Object& object, Fn&& fn);

}  // namespace QUI

#include "engine/core/Object.h"

namespace QUI {
template <typename I, typename Fn>
void ForEachBehaviourOf(engine::Object& object, Fn&& fn) {
  std::vector<engine::Ref<engine::Component>> found;
  for (size_t i = 0; i < object.componentCount(); ++i)
    if (dynamic_cast<I*>(object.GetComponentAt(i))) found.emplace_back(object.GetComponentAt(i));
  for (auto& ref : found)
    if (engine::Component* c = ref.Get()) fn(*dynamic_cast<I*>(c));
}
}  // namespace QUI
