// An object of the scene tree: a name, an active flag, a layer, a placement (local position,
// rotation, scale), ordered children and ordered components.
//
// Objects are made by World::CreateObject (or by instantiating a template) and owned by the
// World; destroy them with World::Destroy. A destroyed object is dead at once (its handles
// read as none, it leaves its parent and the queries) and its memory is freed at the end of
// the frame, so pointers taken during the current call stay valid until then.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;
class World;

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  World& world() const { return *world_; }
  HandleTable::Id HandleId() const { return handle_; }
  bool destroyed() const { return destroyed_; }

  // ---- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Deactivating disables the whole subtree at once (OnDisable); activating wakes it (Awake
  // on first activation, OnEnable).
  void SetActive(bool active);

  // ---- layer 0..31; anything else is refused with an error line
  int layer() const { return layer_; }
  bool SetLayer(int layer);

  // ---- hierarchy
  Object* parent() const { return parent_; }
  // Moves under `parent` (nullptr: to the roots of the active scene) as its last child.
  // worldPositionStays keeps the world placement; otherwise the local values are kept.
  // Refused (logged) when `parent` is this object or one of its descendants.
  bool SetParent(Object* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Object* GetChild(size_t index) const;
  // A copy, so that destroying or moving children while looping over it is safe.
  std::vector<Object*> children() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by "A/B/C" (names of children, first match at each step); none when absent.
  Object* Find(std::string_view path) const;
  Object* root();
  bool IsChildOf(const Object* ancestor) const;  // true for itself too
  int sceneId() const;

  // ---- placement
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++placementVersion_;
    NoteChange();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    ++placementVersion_;
    NoteChange();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++placementVersion_;
    NoteChange();
  }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  // Product of the local scales of this object and its ancestors (exact without rotations).
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;  // rotation and scale, no translation
  Vector3 InverseTransformVector(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;  // rotation only
  Vector3 InverseTransformDirection(Vector3 world) const;
  // Tells the World that something drawn from this object changed (see World::changeCount).
  void NoteChange() { ++*changes_; }
  // Bumped on every placement change of this object (not of its ancestors).
  uint64_t placementVersion() const { return placementVersion_; }

  // ---- components
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetOrAddComponent();
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // First match on this object or its descendants (depth-first, in child order); inactive
  // objects are skipped unless includeInactive. This object is searched even when inactive
  // only if includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const;
  template <typename T>
  std::vector<T*> GetComponentsInParent() const;
  size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t index) const { return components_[index].get(); }
  // Adds an already constructed component (what AddComponent<T> uses); returns it, or nullptr
  // when this object is destroyed.
  Component* AttachComponent(std::unique_ptr<Component> component);

 private:
  friend class World;
  friend class Component;
  Object(World& world, std::string name);
  uint64_t* changes_;  // the World's change count

  template <typename Fn>
  void VisitDepthFirst(bool includeInactive, Fn&& fn) const;
  void UpdateActiveInHierarchy();
  // Recomputes activeInHierarchy over the subtree and runs the wake or disable calls it implies.
  void RefreshActivity();

  World* world_;
  std::string name_;
  HandleTable::Id handle_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  uint64_t placementVersion_ = 0;
  int layer_ = 0;
  int sceneId_ = 0;  // for roots; children take their root's
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"  // the templates below need the complete type

namespace engine {

// ---- templates

template <typename T, typename... Args>
T* Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>,
                "AddComponent<T>: T must derive from engine::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  Component::MarkOverrides<T>(*raw);
  return AttachComponent(std::move(owned)) ? raw : nullptr;
}

template <typename T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
T* Object::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <typename T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename Fn>
void Object::VisitDepthFirst(bool includeInactive, Fn&& fn) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!fn(*this)) return;
  for (auto& child : children_) child->VisitDepthFirst(includeInactive, fn);
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst(includeInactive, [&](const Object& o) {
    if (found) return false;
    found = o.GetComponent<T>();
    return !found;
  });
  return found;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitDepthFirst(includeInactive, [&](const Object& o) {
    for (auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

template <typename T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponentsInParent() const {
  std::vector<T*> out;
  for (const Object* o = this; o; o = o->parent_)
    for (auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

}  // namespace engine
