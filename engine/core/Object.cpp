// Object: hierarchy edits, activity, layers and placement maths. Lifecycle calls that these
// trigger are run by the World.
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/OwnedList.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// An axis whose divisor is 0 gives 0 instead of infinity or NaN, so undoing a flattened scale
// stays finite: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Object::Object(World& world, std::string name)
    : changes_(&world.changes_), world_(&world), name_(std::move(name)) {
  // Needs changes_ already bound by the initializer list, since NoteChange writes through it.
  NoteChange();
  handle_ = HandleTable::Instance().Allocate(this);
}

Object::~Object() = default;

// ============================================================ activity

void Object::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  NoteChange();
  RefreshActivity();
}

// Compares the effective flag before and after, so flipping activeSelf_ under an inactive parent
// runs no lifecycle calls. A new object starts with the flag false, so its first refresh under
// active ancestors counts as a change and wakes it.
void Object::RefreshActivity() {
  bool was = activeInHierarchy_;
  UpdateActiveInHierarchy();
  if (activeInHierarchy_ == was) return;
  if (activeInHierarchy_)
    world_->ActivateSubtree(this);
  else
    world_->DeactivateSubtree(this);
}

// Works from the top down: each child reads its parent's value, which must already be updated.
void Object::UpdateActiveInHierarchy() {
  activeInHierarchy_ = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
  for (auto& c : children_) c->UpdateActiveInHierarchy();
}

// Only this object changes; its children keep their own layers.
bool Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogError("[Engine] A layer must be between 0 and 31; '" + name_ + "' keeps layer " +
             std::to_string(layer_) + " (asked for " + std::to_string(layer) + ")");
    return false;
  }
  layer_ = layer;
  NoteChange();
  return true;
}

// ============================================================ hierarchy

Object* Object::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// The walk starts at this object, so it counts as its own child; SetParent relies on that to
// refuse an object as its own parent. A null ancestor gives false.
bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

int Object::sceneId() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->sceneId_;
}

// Asking for the current parent succeeds without moving the object, so its sibling position stays
// as it is.
bool Object::SetParent(Object* parent, bool worldPositionStays) {
  if (destroyed_) return false;
  if (parent == parent_) return true;
  NoteChange();
  if (parent && (parent->destroyed_ || parent->world_ != world_)) {
    LogError("[Engine] Can't move '" + name_ +
             "' under a destroyed object or one of another world");
    return false;
  }
  if (parent && parent->IsChildOf(this)) {
    LogError("[Engine] Can't make '" + name_ + "' a child of itself or of its own descendant '" +
             parent->name_ + "'");
    return false;
  }
  // World values and the scene are read while the old parent chain is still in place; after the
  // move the same calls would answer for the new one.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  int scene = sceneId();

  // parent_ must still name the old parent here, as it picks the list that gives up ownership.
  // Until the push or AddRoot below, `self` alone keeps the object alive.
  std::unique_ptr<Object> self =
      parent_ ? TakeOwned(parent_->children_, this) : world_->DetachRoot(this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    world_->AddRoot(std::move(self), scene);
  }
  // The setters convert through parent_, which is the new parent by now. Scale is divided per
  // axis: world scale 6 under a parent of scale 2 becomes local 3.
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    localScale_ = parent ? SafeDivide(scale, parent->lossyScale()) : scale;
  }
  // Counts as a placement change even when the local values were kept, because the new parent
  // alters the world placement.
  ++placementVersion_;
  RefreshActivity();
  return true;
}

int Object::GetSiblingIndex() const {
  if (!parent_) {
    auto roots = world_->RootObjects(sceneId_);
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index applies to the list after this object was taken out: in A, B, C, moving A to 1 gives
// B, A, C. Negative values mean first, too large ones last.
void Object::SetSiblingIndex(int index) {
  if (destroyed_) return;
  NoteChange();
  size_t at = index < 0 ? 0 : static_cast<size_t>(index);
  if (parent_) {
    auto& list = parent_->children_;
    auto self = TakeOwned(list, this);
    at = std::min(at, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    return;
  }
  // Roots are ordered among the roots of their own scene.
  auto& roots = world_->roots_;
  auto self = TakeOwned(roots, this);
  if (!self) return;
  // `seen` counts roots of this scene, `pos` is a place in the mixed list. With A and B of this
  // scene around X of another (A, X, B), index 1 inserts before B at 2, and index 5 ends after B
  // at 3. With no other root of the scene, the object goes to the end.
  size_t seen = 0, pos = roots.size();
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i]->sceneId_ == sceneId_) {
      if (seen == at) {
        pos = i;
        break;
      }
      ++seen;
      pos = i + 1;
    }
  roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(pos), std::move(self));
}

void Object::SetAsLastSibling() {
  // Far beyond any real child count; SetSiblingIndex brings it down to the end.
  SetSiblingIndex(1 << 30);
}

// An empty path returns this object, and empty parts are skipped, so "A//B" equals "A/B". There is
// no backtracking: if the first A has no B, the result is none even when a second A has one.
Object* Object::Find(std::string_view path) const {
  const Object* o = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Object* next = nullptr;
    for (auto& c : o->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    o = next;
  }
  return const_cast<Object*>(o);
}

// ============================================================ placement

Vector3 Object::TransformPoint(Vector3 p) const {
  // Each level scales, rotates, then translates, going outwards to the root. Under a parent at x =
  // 10 with scale 2, local x = 1 becomes 12.
  for (const Object* o = this; o; o = o->parent_)
    p = o->localPosition_ + o->localRotation_ * Vector3::Scale(o->localScale_, p);
  return p;
}

// Undoes TransformPoint in reverse, outermost ancestor first, through the recursion: 12 becomes
// (12 - 10) / 2 = 1. An axis with scale 0 comes back as 0.
Vector3 Object::InverseTransformPoint(Vector3 w) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(w) : w;
  return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Object::TransformVector(Vector3 v) const {
  for (const Object* o = this; o; o = o->parent_)
    v = o->localRotation_ * Vector3::Scale(o->localScale_, v);
  return v;
}

Vector3 Object::InverseTransformVector(Vector3 w) const {
  Vector3 v = parent_ ? parent_->InverseTransformVector(w) : w;
  return SafeDivide(Quaternion::Inverse(localRotation_) * v, localScale_);
}

Vector3 Object::TransformDirection(Vector3 d) const {
  return rotation() * d;
}
Vector3 Object::InverseTransformDirection(Vector3 d) const {
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Object::position() const {
  // Only the ancestors act on the position; the object's own rotation and scale don't move its
  // origin.
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Object::SetPosition(Vector3 w) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(w) : w);
}

Quaternion Object::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Object::SetRotation(Quaternion q) {
  // Solves parent rotation * local = q for local; the inverse must stand on the left, as
  // quaternion products don't commute.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Object::lossyScale() const {
  Vector3 s = localScale_;
  for (const Object* o = parent_; o; o = o->parent_) s = Vector3::Scale(s, o->localScale_);
  return s;
}

// ============================================================ components

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (destroyed_) {
    LogError("[Engine] Can't add a component to the destroyed object '" + name_ + "'");
    return nullptr;
  }
  // The raw pointer is kept because the owner is moved into the list. object_ is set before
  // RegisterComponent, so the World sees an attached component.
  Component* c = component.get();
  c->object_ = this;
  NoteChange();
  components_.push_back(std::move(component));
  world_->RegisterComponent(c);
  // Registration may leave the component destroyed, and the caller then gets nullptr.
  return c->destroyed_ ? nullptr : c;
}

}  // namespace engine
