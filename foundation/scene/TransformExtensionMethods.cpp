// Placement setters, scale cancelling, name searches and screen points.
#include "foundation/scene/TransformExtensionMethods.h"

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/World.h"

namespace TeskUtility {

namespace {

// Reads the whole vector through one member function, lets `change` edit the local copy, and
// writes it back through the other. On a local position of (1, 2, 3), SetLocalPositionX with 5
// writes (5, 2, 3). `get` and `set` must belong to the same property and space, or the two
// untouched components would be carried from one into the other.
template <class Get, class Set, class Change>
void Modify(engine::Object& t, Get get, Set set, Change change) {
  engine::Vector3 v = (t.*get)();
  change(v);
  (t.*set)(v);
}

// Tests an object's own name before its children and finishes one child's subtree before the next
// child, so a deep match under the first child wins over a direct second child. Returns null when
// nothing matches.
template <class Match>
engine::Object* FindDepthFirst(engine::Object& o, bool isStart, const Match& match) {
  // Only the start object is exempt from the active test. Returning here also skips everything
  // below an inactive object, so its descendants are not looked at.
  if (!isStart && !o.activeInHierarchy()) return nullptr;
  if (match(o.name())) return &o;
  const std::vector<engine::Object*> children = o.children();
  for (engine::Object* child : children)
    if (engine::Object* found = FindDepthFirst(*child, false, match)) return found;
  return nullptr;
}

}  // namespace

using O = engine::Object;

void TransformExtensionMethods::SetLocalPositionX(O& t, float x) {
  Modify(t, &O::localPosition, &O::SetLocalPosition, [&](auto& v) { v.x = x; });
}
void TransformExtensionMethods::SetLocalPositionY(O& t, float y) {
  Modify(t, &O::localPosition, &O::SetLocalPosition, [&](auto& v) { v.y = y; });
}
void TransformExtensionMethods::SetLocalPositionZ(O& t, float z) {
  Modify(t, &O::localPosition, &O::SetLocalPosition, [&](auto& v) { v.z = z; });
}
// Works in world space, so the parent's placement counts: under an unrotated, unscaled parent at x
// 10, setting 12 leaves a local x of 2.
void TransformExtensionMethods::SetPositionX(O& t, float x) {
  Modify(t, &O::position, &O::SetPosition, [&](auto& v) { v.x = x; });
}
void TransformExtensionMethods::SetPositionY(O& t, float y) {
  Modify(t, &O::position, &O::SetPosition, [&](auto& v) { v.y = y; });
}
void TransformExtensionMethods::SetPositionZ(O& t, float z) {
  Modify(t, &O::position, &O::SetPosition, [&](auto& v) { v.z = z; });
}
// The y and z written back are the angles localEulerAngles() reports now, not necessarily the
// numbers an earlier caller passed in.
void TransformExtensionMethods::SetLocalEulerAngleX(O& t, float x) {
  Modify(t, &O::localEulerAngles, &O::SetLocalEulerAngles, [&](auto& v) { v.x = x; });
}
void TransformExtensionMethods::SetLocalEulerAngleY(O& t, float y) {
  Modify(t, &O::localEulerAngles, &O::SetLocalEulerAngles, [&](auto& v) { v.y = y; });
}
void TransformExtensionMethods::SetLocalEulerAngleZ(O& t, float z) {
  Modify(t, &O::localEulerAngles, &O::SetLocalEulerAngles, [&](auto& v) { v.z = z; });
}
void TransformExtensionMethods::SetEulerAngleX(O& t, float x) {
  Modify(t, &O::eulerAngles, &O::SetEulerAngles, [&](auto& v) { v.x = x; });
}
void TransformExtensionMethods::SetEulerAngleY(O& t, float y) {
  Modify(t, &O::eulerAngles, &O::SetEulerAngles, [&](auto& v) { v.y = y; });
}
void TransformExtensionMethods::SetEulerAngleZ(O& t, float z) {
  Modify(t, &O::eulerAngles, &O::SetEulerAngles, [&](auto& v) { v.z = z; });
}
void TransformExtensionMethods::SetLocalScaleX(O& t, float x) {
  Modify(t, &O::localScale, &O::SetLocalScale, [&](auto& v) { v.x = x; });
}
void TransformExtensionMethods::SetLocalScaleY(O& t, float y) {
  Modify(t, &O::localScale, &O::SetLocalScale, [&](auto& v) { v.y = y; });
}
void TransformExtensionMethods::SetLocalScaleZ(O& t, float z) {
  Modify(t, &O::localScale, &O::SetLocalScale, [&](auto& v) { v.z = z; });
}
void TransformExtensionMethods::SetUniformLocalScale(O& t, float s) {
  t.SetLocalScale({s, s, s});
}

void TransformExtensionMethods::ResetLocal(O& t) {
  t.SetLocalPosition(engine::Vector3::zero());
  t.SetLocalRotation(engine::Quaternion::identity());
  t.SetLocalScale(engine::Vector3::one());
}

// Walks from the parent up to the root, dividing axis by axis; the object's own old scale is not
// read, only replaced. With ancestor scales (2, 1, 1) and (4, 0, 1) the result is (0.125, 1, 1): x
// is 1 / 2 / 4, and the zero y is skipped. Rotations are not taken into account. An object without
// a parent gets scale 1.
engine::Vector3 TransformExtensionMethods::CounteractLocalScale(O& t) {
  engine::Vector3 s = engine::Vector3::one();
  for (const O* p = t.parent(); p; p = p->parent()) {
    const engine::Vector3 ps = p->localScale();
    if (ps.x != 0) s.x /= ps.x;
    if (ps.y != 0) s.y /= ps.y;
    if (ps.z != 0) s.z /= ps.z;
  }
  t.SetLocalScale(s);
  return s;
}

O* TransformExtensionMethods::FindInAllChild(O& t, std::string_view name) {
  return FindDepthFirst(t, true, [&](const std::string& n) { return n == name; });
}

// The comparison is case-sensitive. An empty `name` is found in every string, so it returns `t`
// itself.
O* TransformExtensionMethods::FindInAllChildFuzzy(O& t, std::string_view name) {
  return FindDepthFirst(t, true,
                        [&](const std::string& n) { return n.find(name) != std::string::npos; });
}

// Only a newly made child is reset; one that already exists keeps its placement. When a path such
// as "A/B" is not found, the whole text becomes the name of a single direct child.
O* TransformExtensionMethods::FindOrCreate(O& t, std::string_view name) {
  if (O* found = t.Find(name)) return found;
  O* child = t.world().CreateObject(std::string(name), &t);
  ResetLocal(*child);
  return child;
}

void TransformExtensionMethods::DestroyAllChildren(O& t) {
  // The loop runs over its own copy of the list, so it stays valid even if Destroy changes the
  // object's children.
  const std::vector<O*> children = t.children();
  for (O* child : children) t.world().Destroy(child);
}

engine::Vector2 TransformExtensionMethods::ScreenPos(const O& t) {
  const engine::Camera* camera = t.world().mainCamera();
  if (!camera) return {};
  const engine::Vector3 p = camera->WorldToScreenPoint(t.position());
  // The third component of the screen point is dropped, so callers cannot tell depth from the
  // result.
  return {p.x, p.y};
}

// On a 1920 by 1080 screen the point (960, 270) gives (0.5, 0.25). The result is not clamped, so
// points off the screen fall outside 0 to 1.
engine::Vector2 TransformExtensionMethods::ScreenPosRate(const O& t) {
  const engine::Vector2 p = ScreenPos(t);
  const auto& screen = t.world().screen();
  // A screen size of zero is replaced by 1 to avoid dividing by zero; the rate is then the plain
  // screen coordinate.
  const float w = screen.width() > 0 ? static_cast<float>(screen.width()) : 1.0f;
  const float h = screen.height() > 0 ? static_cast<float>(screen.height()) : 1.0f;
  return {p.x / w, p.y / h};
}

}  // namespace TeskUtility
