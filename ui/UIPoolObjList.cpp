/*
 * Tracks the instances of one template in two lists, in use and parked, and creates a new one only
 * when no parked one is alive. It moves handles between the lists; activating and reparenting are
 * left to the caller.
 */
#include "ui/UIPoolObjList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/template/TemplateLibrary.h"

namespace QUI {
namespace {

std::string TemplateName(const engine::Prototype& p) {
  return p.nodes.empty() ? p.path : p.nodes.front().name;
}

}  // namespace

engine::Object* UIPoolObjList::Spawn(const engine::PrototypePtr& prefab, engine::Object* parent) {
  if (!prefab) throw std::invalid_argument("[UIPool] spawn of a template that is none");
  engine::Object* instance = nullptr;
  // With a destroyed A, then B and C parked, this logs A, returns B and leaves C in the queue.
  while (!instance && !_despawned.empty()) {
    engine::Ref<engine::Object> first = _despawned.front();
    _despawned.pop_front();
    instance = first.Get();
    if (!instance)
      engine::LogError("生成物体:" + TemplateName(*prefab) +
                       "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
  }
  if (!instance) {
    // Only a new instance is put under `parent`; a reused one stays where it was parked.
    instance = engine::TemplateLibrary::Of(parent->world()).Instantiate(*prefab, parent);
    if (!instance)
      throw std::runtime_error("[UIPool] the template " + prefab->path +
                               " could not be instantiated");
  }
  _spawned.emplace_back(instance);
  return instance;
}

void UIPoolObjList::Despawn(const engine::Ref<engine::Object>& ref, bool destroy) {
  auto it = std::find(_spawned.begin(), _spawned.end(), ref);
  if (it != _spawned.end()) _spawned.erase(it);
  // `destroy` here only means that the handle is not parked; the object itself is untouched.
  if (!destroy) _despawned.push_back(ref);
}

void UIPoolObjList::Clean(bool destroy) {
  if (destroy) {
    for (auto& r : _spawned)
      if (engine::Object* o = r.Get()) o->world().Destroy(o);
    for (auto& r : _despawned)
      if (engine::Object* o = r.Get()) o->world().Destroy(o);
  }
  _spawned.clear();
  _despawned.clear();
}

}  // namespace QUI
