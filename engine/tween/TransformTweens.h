// Shortcut tweens of an object's placement, on the default tween manager (WorldTweens). Each
// tween has the object as its target: it ends silently when the object is destroyed, and
// KillTweens/CompleteTweens on the object reach it. They return an invalid handle (and log)
// when there is no object. With no default manager, one is made for World::Current() (see
// TweenDriver).
#pragma once

#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Component;
class Object;

namespace tweens {

// The target id the shortcuts give an object's or a component's tweens.
uint64_t TargetId(const Object* object);
uint64_t TargetId(const Component* component);

// ---- position (local, world, one axis)
TweenHandle LocalMove(Object* object, Vector3 to, float duration);
TweenHandle LocalMoveX(Object* object, float to, float duration);
TweenHandle LocalMoveY(Object* object, float to, float duration);
TweenHandle LocalMoveZ(Object* object, float to, float duration);
TweenHandle Move(Object* object, Vector3 worldTo, float duration);
TweenHandle MoveX(Object* object, float worldTo, float duration);
TweenHandle MoveY(Object* object, float worldTo, float duration);
TweenHandle MoveZ(Object* object, float worldTo, float duration);

// ---- scale and rotation
TweenHandle Scale(Object* object, Vector3 to, float duration);
TweenHandle Scale(Object* object, float uniform, float duration);
// Euler angles in degrees, each axis turning the short way round.
TweenHandle LocalRotate(Object* object, Vector3 eulerTo, float duration);
TweenHandle Rotate(Object* object, Vector3 worldEulerTo, float duration);

// ---- shake of the local position (back at its start when done)
TweenHandle ShakePosition(Object* object, float duration, float strength = 1.0f, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);

// ---- plain values with a step callback (no target unless one is set)
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onStep);
TweenHandle Value(int from, int to, float duration, std::function<void(int)> onStep);
SequenceHandle NewSequence();
// Any value through a getter and a setter (a material parameter, a text's number...).
template <typename T>
TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
               float duration) {
  TweenManager* m = TweenDriver::DefaultOrAuto();
  if (m == nullptr) return {};
  return m->To<T>(std::move(getter), std::move(setter), end, duration);
}

// ---- by object
int KillTweens(const Object* object, bool complete = false);
int CompleteTweens(const Object* object);
bool IsTweening(const Object* object);

}  // namespace tweens
}  // namespace engine
