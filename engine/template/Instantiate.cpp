// Cloning live objects with reference remapping.
#include "engine/template/Instantiate.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

namespace {
// Builds a copy of a live object's subtree in stages, linked by a list that pairs originals with
// their clones. Instantiate creates the root, CloneTree appends the descendants, and then the
// components are copied pair by pair. Both kinds of copy go into one pointer map, which the
// registered fields use at the end to swap references to originals for references to clones. The
// root gets its active state last.
struct Pair {
  const Object* original;
  Object* clone;
};

void CopyLayerAndPlacement(const Object& from, Object& to) {
  to.SetLayer(from.layer());
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
}

// A parent is recorded and set up before its children, so the pairs come out in depth-first order.
void CloneTree(const Object& from, Object* parent, World& world, std::vector<Pair>& out) {
  Object* o = world.CreateObject(from.name(), parent);
  out.push_back({&from, o});
  o->SetActive(from.activeSelf());
  CopyLayerAndPlacement(from, *o);
  for (Object* child : from.children()) CloneTree(*child, o, world, out);
}
}  // namespace

Object* Instantiate(const Object& original, Object* parent, bool worldPositionStays) {
  if (original.destroyed()) return nullptr;
  World& world = original.world();
  if (parent && parent->destroyed()) parent = nullptr;
  std::vector<Pair> objects;
  // The root is built inactive so that nothing wakes before every part is copied.
  Object* root = world.CreateObject(original.name(), parent);
  root->SetActive(false);
  objects.push_back({&original, root});
  CopyLayerAndPlacement(original, *root);
  // The root already hangs under its new parent here, so the world values replace the local
  // position and rotation copied above.
  if (worldPositionStays) {
    root->SetPosition(original.position());
    root->SetRotation(original.rotation());
  }
  for (Object* child : original.children()) CloneTree(*child, root, world, objects);

  std::unordered_map<const void*, void*> map;
  for (auto& p : objects) map[p.original] = p.clone;
  auto& registry = ComponentRegistry::Instance();
  std::vector<std::pair<const ComponentType*, Component*>> cloned;
  for (auto& p : objects)
    for (size_t i = 0; i < p.original->componentCount(); ++i) {
      const Component* c = p.original->GetComponentAt(i);
      const ComponentType* type = registry.TypeOf(*c);
      Component* copy = nullptr;
      // A null from Clone means the type can't be copied; the fresh component from Add then takes
      // over just the enabled flag.
      if (auto owned = type ? type->Clone(*c) : nullptr) {
        copy = p.clone->AttachComponent(std::move(owned));
      } else if (type) {
        copy = type->Add(*p.clone);
        if (copy) copy->SetEnabled(c->enabled());
      } else {
        LogWarning(std::string("[Engine] Instantiate: a component of type ") + typeid(*c).name() +
                   " on '" + p.original->name() +
                   "' is not registered and was left out of the clone");
      }
      if (copy) {
        map[static_cast<const Component*>(c)] = copy;
        cloned.emplace_back(type, copy);
      }
    }
  CloneMap lookup = [&map](const void* p) -> void* {
    auto it = map.find(p);
    return it == map.end() ? nullptr : it->second;
  };
  // Remapping waits until the map is complete, since a component may refer to one copied after it.
  for (auto& [type, copy] : cloned)
    if (type)
      for (const FieldInfo* f : type->AllFields())
        if (f->remap) f->remap(*copy, lookup);
  root->SetActive(original.activeSelf());
  return root->destroyed() ? nullptr : root;
}

}  // namespace engine
