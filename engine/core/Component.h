// The base of every component: lifecycle calls, enabled flag, tasks and timed calls, and
// shortcuts to its object's queries.
//
// Lifecycle (see World.h for the frame): Awake and OnEnable run at once when the component is
// added to (or its object becomes) active; Start runs in the next Start phase, before the
// first Update; OnDisable runs before OnDestroy. Update, FixedUpdate and LateUpdate are only
// called on components that override them (the base versions take the component off the list
// the first time they run, so there is no per-frame cost for the others). AddComponent<T> knows
// at compile time which of them T overrides when they are public, so an override that calls
// the base version stays on the list; keep lifecycle overrides public.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class Object;
class World;

class Component {
 public:
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  // Tells the World that something drawn from this component changed (see
  // World::changeCount); nothing before the component is attached.
  void NoteChange() const;
  World& world() const;
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  inline bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  HandleTable::Id HandleId() const { return handle_; }

  // ---- lifecycle, override what you need
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {
    if (!overridesKnown_) wantsUpdate_ = false;
  }
  virtual void FixedUpdate() {
    if (!overridesKnown_) wantsFixedUpdate_ = false;
  }
  virtual void LateUpdate() {
    if (!overridesKnown_) wantsLateUpdate_ = false;
  }

  // Records which per-frame calls T overrides (when they are public), for AddComponent<T>.
  template <typename T>
  static void MarkOverrides(Component& c);
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // ---- frame tasks owned by this component
  // Runs `task` at once up to its first wait. Refused (logged, none) when the component is not
  // active and enabled.
  TaskHandle StartTask(Task task);
  void StopTask(TaskHandle handle);
  void StopAllTasks();

  // ---- timed calls owned by this component; they end when it is destroyed (not on disable)
  void Invoke(std::function<void()> fn, float delaySeconds, std::string name = {});
  // By a method name the component registry knows ("OnRateClick"); logged when unknown.
  void Invoke(std::string_view method, float delaySeconds);
  // Repeats every `rateSeconds` (> 0) after `delaySeconds`.
  void InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds,
                       std::string name = {});
  void InvokeRepeating(std::string_view method, float delaySeconds, float rateSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // ---- shortcuts to the object's queries
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;
  // Copies what a clone keeps (the enabled flag), never the identity or lifecycle state, so
  // components with copyable fields can be cloned by instantiating a live object.
  Component(const Component& other) : enabled_(other.enabled_) {}

 private:
  friend class Object;
  friend class World;
  friend class TaskScheduler;
  Object* object_ = nullptr;
  HandleTable::Id handle_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable hasn't yet
  bool destroyed_ = false;
  bool startQueued_ = false;
  bool wantsUpdate_ = true;
  bool wantsFixedUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool overridesKnown_ = false;
  int taskCount_ = 0;
};

// How Component::Invoke(name) finds a method; the component registry installs it.
using MethodLookup = std::function<std::function<void()>(Component&, std::string_view)>;
void SetMethodLookup(MethodLookup lookup);
const MethodLookup& GetMethodLookup();

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <typename T>
void Component::MarkOverrides(Component& c) {
  if constexpr (
      requires { &T::Update; } && requires { &T::FixedUpdate; } && requires { &T::LateUpdate; }) {
    using Base = void (Component::*)();
    c.overridesKnown_ = true;
    c.wantsUpdate_ = !std::is_same_v<decltype(&T::Update), Base>;
    c.wantsFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), Base>;
    c.wantsLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), Base>;
  }
}
bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && object_ && object_->activeInHierarchy();
}
template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return object_->GetComponentInParent<T>();
}
}  // namespace engine
