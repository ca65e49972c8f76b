// Pool: recycles instances of page templates. Despawn deactivates an instance and keeps it for
// the next Spawn of the same template instead of destroying it; each template has its own list.
// An idle instance destroyed from outside is skipped with an error line. SinglePool<T> is the
// same component as the single instance of a derived type T (T::Ins()), set when it starts and
// cleared when it is destroyed. Separate from the page pooling of the UI. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/template/TemplateRef.h"
#include "foundation/pool/IPoolObject.h"
#include "foundation/pool/PoolObjList.h"

namespace TeskUtility {

class Pool : public engine::Component {
 public:
  bool _asParentWhenSpawn = true;
  bool _asParentAfterDespawn = true;
  bool _sendPoolMsg = false;

  void Start() override;

  // An instance of `prefab` at world position `pos` with rotation `rot` (identity when none),
  // active; none (logged) when the template cannot be instantiated.
  engine::Object* Spawn(const engine::TemplateRef& prefab, engine::Vector3 pos = {},
                        std::optional<engine::Quaternion> rot = std::nullopt);
  // Takes an instance back; std::invalid_argument for none. An instance this pool did not hand
  // out is logged and destroyed.
  void Despawn(engine::Object* ins);
  // Takes back every handed-out instance of `prefab`; std::invalid_argument when the pool has
  // never seen the template.
  void DespawnAll(const engine::TemplateRef& prefab);
  // Forgets every instance, destroying them first when `destroy`.
  void Clean(bool destroy);

  // For tests and tools: the list of a template, or null.
  const PoolObjList* ListOf(const engine::TemplateRef& prefab) const;
  bool IsHandedOut(const engine::Object* ins) const;

 private:
  std::map<std::string, std::shared_ptr<PoolObjList>> _prefabToList;
  std::unordered_map<engine::Ref<engine::Object>, std::shared_ptr<PoolObjList>> _insToList;
};

template <class T>
class SinglePool : public Pool {
 public:
  static T* Ins() { return _instance; }

  void Start() override {
    _instance = static_cast<T*>(this);
    _self = this;
    Pool::Start();
  }
  void OnDestroy() override { ClearIfThis(); }

 protected:
  ~SinglePool() override { ClearIfThis(); }

 private:
  // Compared as the base: in the destructor the derived part is already gone.
  void ClearIfThis() {
    if (_self == this) {
      _instance = nullptr;
      _self = nullptr;
    }
  }
  static inline T* _instance = nullptr;
  static inline SinglePool* _self = nullptr;
};

}  // namespace TeskUtility
