// Component: enabled flag, tasks and timed calls owned by it.
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a lookup can be installed during static
// initialisation, whatever the order of the source files.
MethodLookup& LookupSlot() {
  static MethodLookup lookup;
  return lookup;
}
}  // namespace

void SetMethodLookup(MethodLookup lookup) {
  LookupSlot() = std::move(lookup);
}
const MethodLookup& GetMethodLookup() {
  return LookupSlot();
}

Component::~Component() = default;

World& Component::world() const {
  return object_->world();
}
const std::string& Component::name() const {
  return object_->name();
}

void Component::NoteChange() const {
  if (object_) object_->NoteChange();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the World is called, so OnEnable and OnDisable already see the new value.
  enabled_ = enabled;
  if (object_) object_->NoteChange();
  // Before Awake, on an inactive object or after destruction, only the flag changes and no
  // lifecycle call is made from here.
  if (destroyed_ || !object_ || !awoken_ || !object_->activeInHierarchy()) return;
  // enabledCalled_ keeps the two calls paired: OnEnable isn't repeated without an OnDisable in
  // between, and OnDisable needs an earlier OnEnable.
  if (enabled && !enabledCalled_)
    world().EnableComponent(this);
  else if (!enabled && enabledCalled_)
    world().DisableComponent(this);
}

TaskHandle Component::StartTask(Task task) {
  // Passing `this` makes the component the task's owner, which is how StopAllTasks finds it.
  return world().StartTask(std::move(task), this);
}
void Component::StopTask(TaskHandle handle) {
  world().StopTask(handle);
}
void Component::StopAllTasks() {
  world().StopAllTasks(this);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds, std::string name) {
  world().ScheduleCall(std::move(fn), delaySeconds, this, false, std::move(name));
}

void Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds,
                                std::string name) {
  // Written as a negated comparison so that NaN is refused along with 0 and negative rates.
  if (!(rateSeconds > 0)) {
    // `this->` is needed because the parameter `name` hides the method.
    LogError("[Engine] InvokeRepeating on '" + this->name() + "' needs a repeat rate above 0");
    return;
  }
  world().ScheduleRepeating(std::move(fn), delaySeconds, rateSeconds, this, false, std::move(name));
}

namespace {
std::function<void()> FindMethod(Component& c, std::string_view method) {
  const MethodLookup& lookup = GetMethodLookup();
  // With no lookup installed, the method counts as unknown and is logged below.
  std::function<void()> fn = lookup ? lookup(c, method) : nullptr;
  if (!fn)
    LogError("[Engine] Invoke: the component on '" + c.name() + "' has no registered method '" +
             std::string(method) + "' without parameters");
  return fn;
}
}  // namespace

void Component::Invoke(std::string_view method, float delaySeconds) {
  // The name is resolved now, not when the delay ends, so an unknown method is logged at the call
  // and nothing is scheduled. It is passed on as the timer's name too, which lets CancelInvoke and
  // IsInvoking find the call by method.
  if (auto fn = FindMethod(*this, method)) Invoke(std::move(fn), delaySeconds, std::string(method));
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float rateSeconds) {
  if (auto fn = FindMethod(*this, method))
    InvokeRepeating(std::move(fn), delaySeconds, rateSeconds, std::string(method));
}

void Component::CancelInvoke() {
  world().CancelTimers(this);
}
void Component::CancelInvoke(std::string_view name) {
  // Calls scheduled without a name carry an empty one, so an empty name is ignored here; the
  // overload without arguments cancels those.
  if (!name.empty()) world().CancelTimers(this, name);
}
bool Component::IsInvoking() const {
  return world().HasTimers(this);
}
bool Component::IsInvoking(std::string_view name) const {
  return !name.empty() && world().HasTimers(this, name);
}

}  // namespace engine
