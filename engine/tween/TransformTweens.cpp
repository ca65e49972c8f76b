// Placement shortcuts: getters and setters over an object handle, so a destroyed object is
// never touched.
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TargetTween.h"
#include "engine/tween/TweenDriver.h"

namespace engine::tweens {

namespace {

// The index fills the high half and the generation the low half, so ids that share an index but
// differ in generation stay apart: index 1, generation 2 gives 0x100000002.
uint64_t Pack(HandleTable::Id id) {
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// From 350 to 10 the difference of -340 becomes 20, so the result is 370 and the value climbs
// through 360 instead of running back. Results may therefore lie outside 0..360. Whole turns drop
// out: 0 to 720 gives 0, no movement. A difference of exactly 180 keeps its sign.
float ShortWay(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d;
}

TweenHandle RotateTween(Object* object, const char* what, Vector3 to, float duration, bool local) {
  TweenHandle h = detail::TargetTween<Vector3>(
      object, what, to, duration,
      [local](const Object& o) { return local ? o.localEulerAngles() : o.eulerAngles(); },
      [local](Object& o, const Vector3& v) {
        if (local) {
          o.SetLocalEulerAngles(v);
        } else {
          o.SetEulerAngles(v);
        }
      });
  // dynamic_cast turns a null tween into null, so the hook is set only on a real Vector3 tween.
  if (auto* t = dynamic_cast<Tweener<Vector3>*>(h.Get())) {
    // The short way depends on the start angles, which the tween passes in here, so `to` cannot be
    // corrected when the shortcut is called. Each axis is treated alone.
    t->adjustEnd = [](const Vector3& start, Vector3& end) {
      end = {ShortWay(start.x, end.x), ShortWay(start.y, end.y), ShortWay(start.z, end.z)};
    };
  }
  return h;
}

// A tween of a plain value from `from`, reported to `onStep`.
template <typename T>
TweenHandle ValueTween(T from, T to, float duration, std::function<void(T)> onStep) {
  TweenManager* m = TweenDriver::DefaultOrAuto();
  if (m == nullptr) {
    LogWarning("[Tween] Value ignored: no tween manager is installed");
    return {};
  }
  // The getter returns the captured `from`, so the start value does not depend on when the tween
  // begins to run.
  return m->To<T>([from] { return from; },
                  [onStep = std::move(onStep)](const T& v) {
                    // Calling an empty std::function throws, so without this check a tween with no
                    // callback would fail on each step.
                    if (onStep) onStep(v);
                  },
                  to, duration);
}

}  // namespace

// Zero stands for no object; the functions at the end of the file test for null themselves before
// they ask for an id.
uint64_t TargetId(const Object* object) {
  return object ? Pack(object->HandleId()) : 0;
}
// Components and objects share one handle table, so their ids never collide.
uint64_t TargetId(const Component* component) {
  return component ? Pack(component->HandleId()) : 0;
}

TweenHandle LocalMove(Object* object, Vector3 to, float duration) {
  return detail::TargetTween<Vector3>(
      object, "LocalMove", to, duration, [](const Object& o) { return o.localPosition(); },
      [](Object& o, const Vector3& v) { o.SetLocalPosition(v); });
}

// Each step reads the whole vector afresh and replaces one component, so tweens on different axes,
// such as MoveX and MoveY, can run on one object together without undoing each other. #NAME passes
// the shortcut's own name for the log messages.
#define AXIS_MOVE(NAME, AXIS, GET, SET)                                            \
  TweenHandle NAME(Object* object, float to, float duration) {                     \
    return detail::TargetTween<float>(                                             \
        object, #NAME, to, duration, [](const Object& o) { return o.GET().AXIS; }, \
        [](Object& o, const float& v) {                                            \
          Vector3 p = o.GET();                                                     \
          p.AXIS = v;                                                              \
          o.SET(p);                                                                \
        });                                                                        \
  }
AXIS_MOVE(LocalMoveX, x, localPosition, SetLocalPosition)
AXIS_MOVE(LocalMoveY, y, localPosition, SetLocalPosition)
AXIS_MOVE(LocalMoveZ, z, localPosition, SetLocalPosition)
AXIS_MOVE(MoveX, x, position, SetPosition)
AXIS_MOVE(MoveY, y, position, SetPosition)
AXIS_MOVE(MoveZ, z, position, SetPosition)
#undef AXIS_MOVE

TweenHandle Move(Object* object, Vector3 worldTo, float duration) {
  return detail::TargetTween<Vector3>(
      object, "Move", worldTo, duration, [](const Object& o) { return o.position(); },
      [](Object& o, const Vector3& v) { o.SetPosition(v); });
}

TweenHandle Scale(Object* object, Vector3 to, float duration) {
  return detail::TargetTween<Vector3>(
      object, "Scale", to, duration, [](const Object& o) { return o.localScale(); },
      [](Object& o, const Vector3& v) { o.SetLocalScale(v); });
}

// A uniform 2 becomes {2, 2, 2}.
TweenHandle Scale(Object* object, float uniform, float duration) {
  return Scale(object, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle LocalRotate(Object* object, Vector3 eulerTo, float duration) {
  return RotateTween(object, "LocalRotate", eulerTo, duration, true);
}

TweenHandle Rotate(Object* object, Vector3 worldEulerTo, float duration) {
  return RotateTween(object, "Rotate", worldEulerTo, duration, false);
}

// Each step writes start plus offset to all three coordinates, so other changes to the local
// position during the shake are overwritten. TargetShake leaves shakeZ off, which keeps z at its
// start value.
TweenHandle ShakePosition(Object* object, float duration, float strength, int vibrato,
                          float randomness, bool fadeOut) {
  return detail::TargetShake(
      object, "ShakePosition", duration, strength, vibrato, randomness, fadeOut,
      [](const Object& o) -> ShakeTweener::Vec {
        const Vector3 p = o.localPosition();
        return {p.x, p.y, p.z};
      },
      [](Object& o, const ShakeTweener::Vec& v) {
        o.SetLocalPosition({v[0], v[1], v[2]});
      });
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onStep) {
  return ValueTween<float>(from, to, duration, std::move(onStep));
}

// Whole-number literals choose this overload: Value(0, 100, ...) reports ints, Value(0.0f, 100.0f,
// ...) floats.
TweenHandle Value(int from, int to, float duration, std::function<void(int)> onStep) {
  return ValueTween<int>(from, to, duration, std::move(onStep));
}

SequenceHandle NewSequence() {
  TweenManager* m = TweenDriver::DefaultOrAuto();
  if (m == nullptr) {
    LogWarning("[Tween] NewSequence ignored: no tween manager is installed");
    return {};
  }
  return m->CreateSequence();
}

// Default() is asked here, not DefaultOrAuto(), so a kill does not create a manager just to find
// nothing; with no manager or object the result is 0. Only the object's own id is looked up, and
// tweens aimed at its components carry different ids.
int KillTweens(const Object* object, bool complete) {
  TweenManager* m = TweenManager::Default();
  return m && object ? m->KillTarget(TargetId(object), complete) : 0;
}

int CompleteTweens(const Object* object) {
  TweenManager* m = TweenManager::Default();
  return m && object ? m->CompleteTarget(TargetId(object)) : 0;
}

// False also when there is no manager or no object.
bool IsTweening(const Object* object) {
  TweenManager* m = TweenManager::Default();
  return m && object && m->IsTweening(TargetId(object));
}

}  // namespace engine::tweens
