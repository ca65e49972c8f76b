/*
 * Hands out instances of page templates and takes them back, with the per-template lists choosing
 * between reuse and creation. Spawn records which list an instance came from and Despawn removes
 * that record, so handing the same instance back twice does nothing the second time. Activation,
 * parking and the behaviour calls happen here, not in the lists.
 */
#include "ui/UIPool.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/IUIPoolBehaviour.h"

namespace QUI {

engine::Object* UIPool::Spawn(const engine::PrototypePtr& prefab) {
  if (!prefab) throw std::invalid_argument("[UIPool] spawn of a template that is none");
  // The key is a bare address; the slot's own reference to the template keeps that address from
  // being reused by another one.
  ListSlot& slot = _prefabToList[prefab.get()];
  if (!slot.list) {
    slot.prefab = prefab;
    slot.list = std::make_unique<UIPoolObjList>();
  }
  UIPoolObjList* list = slot.list.get();
  engine::Object* instance = list->Spawn(prefab, &object());
  _insToList[engine::Ref<engine::Object>(instance)] = list;
  instance->SetActive(true);
  ForEachBehaviourOf<IUIPoolBehaviour>(*instance, [](IUIPoolBehaviour& b) { b.OnUISpawned(); });
  return instance;
}

void UIPool::Despawn(engine::Object* instance, bool destroy) {
  if (instance) Despawn(engine::Ref<engine::Object>(instance), destroy);
}

void UIPool::Despawn(const engine::Ref<engine::Object>& ref, bool destroy) {
  auto it = _insToList.find(ref);
  if (it == _insToList.end()) return;
  UIPoolObjList* list = it->second;
  // Erased before OnUIDespawn runs, so a handler that despawns the same instance again finds no
  // record and returns.
  _insToList.erase(it);
  engine::Object* instance = ref.Get();
  // A dead instance is passed as destroyed, which keeps its empty handle out of the parked queue.
  list->Despawn(ref, destroy || !instance);
  if (!instance) return;  // destroyed from outside: nothing left to tell or park
  ForEachBehaviourOf<IUIPoolBehaviour>(*instance, [](IUIPoolBehaviour& b) { b.OnUIDespawn(); });
  // An OnUIDespawn handler may itself have destroyed the instance.
  if (instance->destroyed()) return;
  if (destroy) {
    world().Destroy(instance);
  } else {
    instance->SetActive(false);
    instance->SetParent(&object(), true);
  }
}

// Covers instances in use as well as parked ones, and sends no OnUIDespawn.
void UIPool::Clean(bool destroy) {
  for (auto& [key, slot] : _prefabToList) slot.list->Clean(destroy);
  _prefabToList.clear();
  _insToList.clear();
}

const UIPoolObjList* UIPool::ListOf(const engine::PrototypePtr& prefab) const {
  auto it = _prefabToList.find(prefab.get());
  return it == _prefabToList.end() ? nullptr : it->second.list.get();
}

bool UIPool::InUse(const engine::Object* instance) const {
  return _insToList.count(engine::Ref<engine::Object>(const_cast<engine::Object*>(instance))) > 0;
}

}  // namespace QUI

ENGINE_COMPONENT(QUI::UIPool, "UIPool");
