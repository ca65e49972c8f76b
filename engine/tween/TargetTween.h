// Shared plumbing of the shortcut tweens (TransformTweens, UiTweens): a tween of a value read
// and written on an object or component through a handle, so a destroyed target is never
// touched, with the target's id set so KillTweens/CompleteTweens reach it. Not a public API.
#pragma once

#include <string>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenDriver.h"

namespace engine::tweens::detail {

// The manager a shortcut `what` runs on, or none (logged) when there is no target or manager.
template <typename Target>
TweenManager* ManagerFor(const Target* target, const char* what) {
  if (target == nullptr) {
    const char* noun = std::is_base_of_v<Component, Target> ? "component" : "object";
    LogWarning(std::string("[Tween] ") + what + " ignored: no " + noun);
    return nullptr;
  }
  TweenManager* m = TweenDriver::DefaultOrAuto();
  if (m == nullptr) {
    LogWarning(std::string("[Tween] ") + what + " ignored: no tween manager and no world");
  }
  return m;
}

// A tween of a T read and written on `target` through `get`/`set`.
template <typename T, typename Target, typename Get, typename Set>
TweenHandle TargetTween(Target* target, const char* what, T to, float duration, Get get, Set set) {
  TweenManager* m = ManagerFor(target, what);
  if (m == nullptr) return {};
  Ref<Target> ref(target);
  return m
      ->To<T>(
          [ref, get]() -> T {
            Target* p = ref.Get();
            return p ? get(*p) : T{};
          },
          [ref, set](const T& v) {
            if (Target* p = ref.Get()) set(*p, v);
          },
          to, duration)
      .SetTarget(TargetId(target), [ref] { return static_cast<bool>(ref); });
}

// A shake of a position read and written on `target` through `get`/`set`.
template <typename Target, typename Get, typename Set>
TweenHandle TargetShake(Target* target, const char* what, float duration, float strength,
                        int vibrato, float randomness, bool fadeOut, Get get, Set set) {
  TweenManager* m = ManagerFor(target, what);
  if (m == nullptr) return {};
  Ref<Target> ref(target);
  ShakeSettings s;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.fadeOut = fadeOut;
  return m
      ->Shake(
          [ref, get]() -> ShakeTweener::Vec {
            const Target* p = ref.Get();
            return p ? get(*p) : ShakeTweener::Vec{0, 0, 0};
          },
          [ref, set](const ShakeTweener::Vec& v) {
            if (Target* p = ref.Get()) set(*p, v);
          },
          duration, s)
      .SetTarget(TargetId(target), [ref] { return static_cast<bool>(ref); });
}

}  // namespace engine::tweens::detail
