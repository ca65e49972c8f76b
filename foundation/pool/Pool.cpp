// Spawn, despawn and clean-up of pooled template instances.
#include "foundation/pool/Pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

namespace {
constexpr const char* kTag = "[Pool] ";
}

void Pool::Start() {
  _prefabToList.clear();
  _insToList.clear();
}

// Reuses the instance that has been idle longest, and makes a new one only when no live idle one
// is left. With A and then B despawned, the next call gives A.
engine::Object* Pool::Spawn(const engine::TemplateRef& prefab, engine::Vector3 pos,
                            std::optional<engine::Quaternion> rot) {
  // The list is entered before anything is made, so the template counts as seen by DespawnAll even
  // when the instantiation below fails.
  std::shared_ptr<PoolObjList>& list = _prefabToList[prefab.path];
  if (!list) list = std::make_shared<PoolObjList>();
  const engine::Quaternion rotation = rot.value_or(engine::Quaternion::identity());

  engine::Object* ins = nullptr;
  while (!list->Despawned.empty()) {
    engine::Ref<engine::Object> idle = list->Despawned.front();
    // Taken off the list before the check, so a dead reference is reported once and then
    // forgotten.
    list->Despawned.erase(list->Despawned.begin());
    if (!idle) {
      engine::LogError(std::string(kTag) + "生成物体:" + prefab.path +
                       "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
      continue;
    }
    ins = idle.Get();
    break;
  }
  if (!ins) {
    ins = prefab.Instantiate(world(), nullptr);
    if (!ins) {
      engine::LogError(std::string(kTag) + "cannot make an instance of \"" + prefab.path + "\"");
      return nullptr;
    }
  }
  ins->SetPosition(pos);
  ins->SetRotation(rotation);
  list->Spawned.emplace_back(ins);
  // This entry is what marks the instance as handed out; Despawn finds the way back to its list
  // through it.
  _insToList[engine::Ref<engine::Object>(ins)] = list;
  if (_asParentWhenSpawn) ins->SetParent(&object(), true);
  // Activated after position, rotation and parent are set, so code that runs on activation sees
  // the final placement. The pool message follows last.
  ins->SetActive(true);
  if (_sendPoolMsg)
    if (auto* msg = ins->GetComponent<IPoolObject>()) msg->OnPoolSpawn();
  return ins;
}

void Pool::Despawn(engine::Object* ins) {
  if (!ins) throw std::invalid_argument("ins回收实例不能为空");
  auto it = _insToList.find(engine::Ref<engine::Object>(ins));
  // An idle instance has left _insToList as well, so despawning the same instance twice also ends
  // here and destroys it.
  if (it == _insToList.end()) {
    engine::LogError(std::string(kTag) + ins->name() + " (Object)" +
                     " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                     std::to_string(ins->HandleId().index));
    ins->world().Destroy(ins);
    return;
  }
  std::shared_ptr<PoolObjList> list = it->second;
  std::erase(list->Spawned, engine::Ref<engine::Object>(ins));
  list->Despawned.emplace_back(ins);
  ins->SetActive(false);
  if (_sendPoolMsg)
    if (auto* msg = ins->GetComponent<IPoolObject>()) msg->OnPoolDespawn();
  _insToList.erase(it);
  if (_asParentAfterDespawn) ins->SetParent(&object(), true);
}

void Pool::DespawnAll(const engine::TemplateRef& prefab) {
  auto it = _prefabToList.find(prefab.path);
  if (it == _prefabToList.end())
    throw std::invalid_argument("没有找到prefab对应的实例池" + prefab.path + " (Template)");
  // A copy, because Despawn erases from the Spawned list while this loop runs.
  const std::vector<engine::Ref<engine::Object>> spawned = it->second->Spawned;
  for (const auto& ref : spawned) {
    if (engine::Object* ins = ref.Get()) {
      Despawn(ins);
    } else {
      // Destroyed while handed out: nothing to take back, only to forget.
      std::erase(it->second->Spawned, ref);
      _insToList.erase(ref);
    }
  }
}

void Pool::Clean(bool destroy) {
  // Without `destroy` the objects live on but the pool no longer knows them: a later Despawn of
  // one destroys it, and DespawnAll of its template throws until the next Spawn.
  for (auto& [path, list] : _prefabToList) {
    if (destroy) {
      for (auto* set : {&list->Spawned, &list->Despawned})
        for (const auto& ref : *set)
          if (engine::Object* o = ref.Get()) o->world().Destroy(o);
    }
    list->Spawned.clear();
    list->Despawned.clear();
  }
  _prefabToList.clear();
  _insToList.clear();
}

// The pointer is owned by the pool; do not keep it across Clean or Start, which drop the lists.
const PoolObjList* Pool::ListOf(const engine::TemplateRef& prefab) const {
  auto it = _prefabToList.find(prefab.path);
  return it == _prefabToList.end() ? nullptr : it->second.get();
}

bool Pool::IsHandedOut(const engine::Object* ins) const {
  // The const_cast only serves to build the lookup key; the object is not changed.
  return ins && _insToList.count(engine::Ref<engine::Object>(const_cast<engine::Object*>(ins))) > 0;
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::Pool, "Pool")
    .field("_asParentWhenSpawn", &TeskUtility::Pool::_asParentWhenSpawn)
    .field("_asParentAfterDespawn", &TeskUtility::Pool::_asParentAfterDespawn)
    .field("_sendPoolMsg", &TeskUtility::Pool::_sendPoolMsg);
