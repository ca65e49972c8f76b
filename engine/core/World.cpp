// The World: frame phases, lifecycle plumbing, destruction, scenes, hooks and listeners.
#include "engine/core/World.h"

#include "engine/core/Camera.h"
#include "engine/core/OwnedList.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/TimerQueue.h"

namespace engine {

namespace {
// Worlds in construction order, so back() is the newest live one. The function-local static is
// built on first use, which keeps it valid for a World constructed during static initialisation.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
World* gFrameWorld = nullptr;               // the World inside RunFrame
constexpr int kMaxFixedStepsPerFrame = 50;  // beyond this the frame drops the backlog

// False when `fn` threw (logged).
template <typename Fn>
bool Guarded(Component* c, const char* what, Fn&& fn, const char* consequence = "") {
  // Exceptions from user callbacks stop here, so one failing component can't abort the phase that
  // is iterating. The handlers may still read c->name() even if the callback destroyed c, because
  // a destroyed component's memory stays in the graveyard until PhaseDestroy.
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    LogError(std::string("[Engine] ") + what + " of a component on '" + c->name() +
             "' threw: " + e.what() + consequence);
  } catch (...) {
    LogError(std::string("[Engine] ") + what + " of a component on '" + c->name() + "' threw" +
             consequence);
  }
  return false;
}

// The same barrier for callables that have no component to name: posted work, hooks, listeners and
// scene builders. It returns nothing, so callers carry on after a failure.
template <typename Fn>
void GuardedPlain(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("[Engine] ") + what + " threw: " + e.what());
  } catch (...) {
    LogError(std::string("[Engine] ") + what + " threw");
  }
}

template <typename List>
void RemoveById(List& list, int id) {
  std::erase_if(list, [id](const auto& e) { return e.id == id; });
}

// Drops dead components and those whose per-frame call turned out not to be overridden.
void SweepList(std::vector<Component*>& list, bool Component::*wants) {
  std::erase_if(list, [wants](Component* c) { return c->destroyed() || !(c->*wants); });
}
}  // namespace

// ============================================================ construction

World::World(WorldOptions options)
    : random_(options.seed),
      screen_(options.screenWidth, options.screenHeight),
      language_(options.language == SystemLanguage::Unknown ? SystemLanguageFromEnvironment()
                                                            : options.language),
      resourcesDir_(std::move(options.resourcesDir)),
      dataDir_(std::move(options.dataDir)),
      streamingAssetsDir_(std::move(options.streamingAssetsDir)),
      tasks_(std::make_unique<TaskScheduler>(*this)),
      timers_(std::make_unique<TimerQueue>(*this)) {
  // Zero, negative and NaN steps all fail the comparison and fall back to 0.02; PhaseFixed needs a
  // positive step for its loop to make progress.
  time_.fixedDeltaTime = options.fixedDeltaTime > 0 ? options.fixedDeltaTime : 0.02f;
  // The first scene gets id 1. Id 0 is never handed out, since it marks roots that survive
  // LoadScene.
  scenes_.push_back({nextSceneId_++, "Init", true});
  activeSceneId_ = scenes_.back().id;
  LiveWorlds().push_back(this);
}

World::~World() {
  // Everything gets its OnDisable/OnDestroy; callbacks may create more, so repeat a bounded
  // number of times.
  for (int round = 0; round < 8 && !roots_.empty(); ++round) {
    // Refs rather than raw pointers, because destroying one root can run callbacks that destroy
    // others in the list; those then resolve to null and are skipped.
    std::vector<Ref<Object>> roots;
    for (auto& r : roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
      if (Object* o = r.Get()) DestroyNow(o);
  }
  // Stopped only after the rounds above, as OnDisable and OnDestroy may still have started tasks
  // or scheduled calls.
  tasks_->StopEverything();
  timers_->Clear();
  PhaseDestroy();
  // Roots that outlasted the eight rounds get no more callbacks, but their handles are released
  // before the memory goes.
  for (auto& r : roots_) RetireObjectHandles(r.get());
  roots_.clear();
  while (!extensions_.empty()) extensions_.pop_back();
  // Removed last, so Current() can still find this World from the callbacks and destructors above.
  std::erase(LiveWorlds(), this);
}

// A running frame takes precedence over construction order, so code called from an older World's
// frame gets that World and not the newest one.
World* World::Current() {
  if (gFrameWorld) return gFrameWorld;
  return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// ============================================================ the frame

void World::RunFrame(double realDelta) {
  // The phases iterate member lists by index and share the fixed accumulator, so a frame can't be
  // nested in the same World. A different World may run its frame inside this one; `outer`
  // restores the previous frame World afterwards.
  if (inFrame_) {
    LogError("[Engine] RunFrame called from inside a frame; ignored");
    return;
  }
  // Written as a negated comparison so that NaN becomes 0 along with negative values.
  if (!(realDelta >= 0)) realDelta = 0;
  inFrame_ = true;
  World* outer = gFrameWorld;
  gFrameWorld = this;

  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  // With realDelta 0.016 and timeScale 0.5, deltaTime is 0.008 and game time advances by that
  // much, while unscaledTime advances by the full 0.016.
  time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
  time_.time += time_.deltaTime;
  time_.unscaledTime += realDelta;
  time_.realtimeSinceStartup = time_.unscaledTime;

  phase_ = FramePhase::MainThreadQueue;
  PhaseMainThreadQueue();
  RunHooks(phase_);

  phase_ = FramePhase::Input;
  RunHooks(phase_);

  phase_ = FramePhase::FixedStep;
  // Hooks of this phase run inside PhaseFixed, once per step, so there is no RunHooks call here; a
  // frame with no step due runs none.
  PhaseFixed(time_.deltaTime);

  phase_ = FramePhase::Start;
  PhaseStart();
  RunHooks(phase_);

  phase_ = FramePhase::Update;
  PhaseUpdate(false);
  RunHooks(phase_);

  phase_ = FramePhase::Tasks;
  // Timed calls come after Update and before LateUpdate, so an object whose delayed destroy falls
  // due now has had its Update but gets no LateUpdate.
  timers_->Run();
  tasks_->RunFrameWaits();
  RunHooks(phase_);

  phase_ = FramePhase::Tweens;
  RunHooks(phase_);

  phase_ = FramePhase::LateUpdate;
  PhaseUpdate(true);
  RunHooks(phase_);

  phase_ = FramePhase::Layout;
  RunHooks(phase_);
  phase_ = FramePhase::Draw;
  RunHooks(phase_);

  phase_ = FramePhase::EndOfFrame;
  tasks_->RunEndOfFrame();
  RunHooks(phase_);

  phase_ = FramePhase::Destroy;
  PhaseDestroy();
  RunHooks(phase_);

  gFrameWorld = outer;
  inFrame_ = false;
}

void World::SetTimeScale(float scale) {
  // Negative and NaN scales become 0, which freezes game time while unscaled time keeps running.
  time_.timeScale = scale >= 0 ? scale : 0;
}

void World::SetFixedDeltaTime(float seconds) {
  // A value that isn't above 0 is ignored and the previous step kept.
  if (seconds > 0) time_.fixedDeltaTime = seconds;
}

void World::PhaseMainThreadQueue() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    // Taking the whole queue in one swap lets the work run without the lock. Work that calls
    // Post() therefore doesn't deadlock, and what it posts waits for the next frame.
    work.swap(posted_);
  }
  for (auto& fn : work) GuardedPlain("Posted work", fn);
}

void World::PhaseFixed(double gameDelta) {
  // Time left over from earlier frames carries on. With a 0.02 step and 0.05 accumulated, two
  // steps run and about 0.01 remains for the next frame.
  fixedAccumulator_ += gameDelta;
  const float frameDelta = time_.deltaTime;
  int steps = 0;
  // The small tolerance lets a step run when rounding has left the accumulator a hair below the
  // step length.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    // At a 0.02 step, a frame of 1.5 s of game time runs 50 steps, covering 1.0 s, and the
    // remaining 0.5 s is dropped. Without the limit, slow steps would create ever longer frames
    // with ever more steps.
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // During a step deltaTime reads as the fixed step, for FixedUpdate, fixed-step tasks and hooks
    // alike; the frame's own value is put back after each step.
    time_.deltaTime = time_.fixedDeltaTime;
    size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = fixedUpdaters_[i];
      if (!c->started_ || !c->isActiveAndEnabled()) continue;
      Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
      // Only flagged here, because erasing now would shift the indices of the running loop.
      if (!c->wantsFixedUpdate_) listsDirty_ = true;
    }
    tasks_->RunFixedWaits();
    RunHooks(FramePhase::FixedStep);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // listsDirty_ stays set on purpose of the later phases: PhaseUpdate reads it to sweep its own
  // lists, and PhaseDestroy clears it.
  if (listsDirty_) SweepList(fixedUpdaters_, &Component::wantsFixedUpdate_);
}

void World::PhaseStart() {
  std::vector<Component*> later;
  // The size is read again on each pass, so a component enabled from another's Start is appended
  // and started in this same phase.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->destroyed_ || c->started_) {
      c->startQueued_ = false;
      continue;
    }
    if (!c->isActiveAndEnabled()) {
      // startQueued_ stays true for a component that waits, so enabling it again doesn't queue it
      // a second time.
      later.push_back(c);
      continue;
    }
    // Set before the call, so a Start that throws is not tried again and the component still
    // receives its updates.
    c->started_ = true;
    c->startQueued_ = false;
    Guarded(c, "Start", [c] { c->Start(); });
  }
  pendingStart_.swap(later);
}

void World::PhaseUpdate(bool late) {
  auto& list = late ? lateUpdaters_ : updaters_;
  bool Component::*wants = late ? &Component::wantsLateUpdate_ : &Component::wantsUpdate_;
  size_t n = list.size();  // components added meanwhile wait for their Start
  bool dropped = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->started_ || !c->isActiveAndEnabled()) continue;
    if (late)
      Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    else
      Guarded(c, "Update", [c] { c->Update(); });
    // The flag is tested after the call because only calling shows whether the method is
    // overridden. The list is swept after the loop, when no index is in use.
    dropped |= !(c->*wants);
  }
  if (dropped || listsDirty_) SweepList(list, wants);
}

void World::PhaseDestroy() {
  // Nothing may point at buried components once they are freed.
  auto dead = [](Component* c) { return c->destroyed_; };
  std::erase_if(pendingStart_, dead);
  std::erase_if(updaters_, dead);
  std::erase_if(fixedUpdaters_, dead);
  std::erase_if(lateUpdaters_, dead);
  std::erase_if(allComponents_, dead);
  std::erase_if(cameras_, dead);
  listsDirty_ = false;
  // Destructors may destroy more; sweep until nothing is left.
  while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
    // The graveyards are emptied into locals first, so a destructor that buries something else
    // adds to the members and not to the vector being cleared. Components buried on their own are
    // freed before whole objects.
    auto objects = std::move(graveyardObjects_);
    auto components = std::move(graveyardComponents_);
    graveyardObjects_.clear();
    graveyardComponents_.clear();
    components.clear();
    objects.clear();
    std::erase_if(allComponents_, dead);
  }
}

void World::RunHooks(FramePhase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  ++runningHooks_;
  // Hooks may add hooks to the same phase; the size is re-read, so those run in this pass too.
  // Removal only marks an entry while hooks run, which keeps the indices valid.
  for (size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<Hook> hook = list[i];  // stays alive even if it removes itself
    if (!hook->removed && hook->fn) GuardedPlain("A frame hook", hook->fn);
  }
  --runningHooks_;
  // Hooks can be nested, since one may run another World-driven pass; only the outermost level
  // erases.
  if (runningHooks_ == 0) std::erase_if(list, [](const auto& h) { return h->removed; });
}

// ============================================================ plugging in

Subscription World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = nextListenerId_++;
  auto& list = hooks_[static_cast<int>(phase)];
  list.push_back(std::make_shared<Hook>(Hook{id, std::move(hook)}));
  // Capturing `list` by reference works because hooks_ is a fixed array inside the World, so the
  // vector never moves. alive_ ties the subscription to the World's lifetime.
  return Subscription(alive_, [this, &list, id] {
    for (auto& h : list)
      if (h->id == id) h->removed = true;
    if (runningHooks_ == 0) std::erase_if(list, [](const auto& h) { return h->removed; });
  });
}

Subscription World::AddAppListener(std::function<void(AppEvent, bool)> listener) {
  int id = nextListenerId_++;
  appListeners_.push_back({id, std::move(listener)});
  return Subscription(alive_, [this, id] { RemoveById(appListeners_, id); });
}

Subscription World::AddPendingWorkSource(std::function<bool()> hasPendingWork) {
  int id = nextListenerId_++;
  workSources_.push_back({id, std::move(hasPendingWork)});
  return Subscription(alive_, [this, id] { RemoveById(workSources_, id); });
}

Subscription World::OnSceneLoaded(std::function<void(const Scene&)> listener) {
  int id = nextListenerId_++;
  sceneListeners_.push_back({id, std::move(listener)});
  return Subscription(alive_, [this, id] { RemoveById(sceneListeners_, id); });
}

bool World::HasPendingFiniteWork() const {
  if (tasks_->HasFiniteWork() || timers_->HasFiniteWork()) return true;
  {
    // The lock is released before the work sources are asked, so a source may call Post() without
    // deadlocking on the non-recursive mutex.
    std::lock_guard<std::mutex> lock(postMutex_);
    if (!posted_.empty()) return true;
  }
  for (auto& s : workSources_)
    if (s.fn && s.fn()) return true;
  return false;
}

void World::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(fn));
}

// ============================================================ application

void World::BroadcastApp(AppEvent event, bool value) {
  // Targets are chosen up front, as callbacks may add or destroy components. Disabled components
  // on active objects are included; one destroyed by an earlier callback resolves to null and is
  // skipped.
  std::vector<Ref<Component>> targets;
  targets.reserve(allComponents_.size());
  for (Component* c : allComponents_)
    if (!c->destroyed_ && c->awoken_ && c->object_->activeInHierarchy()) targets.emplace_back(c);
  for (auto& r : targets) {
    Component* c = r.Get();
    if (!c) continue;
    switch (event) {
      case AppEvent::Pause:
        Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(value); });
        break;
      case AppEvent::Focus:
        Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(value); });
        break;
      case AppEvent::Quit:
        Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        break;
    }
  }
  // Iterating a copy lets a listener subscribe or unsubscribe during the notice. One removed
  // meanwhile is still called this time.
  auto listeners = appListeners_;
  for (auto& l : listeners) GuardedPlain("An application listener", [&] { l.fn(event, value); });
}

void World::SetPaused(bool paused) {
  // The state is stored before the broadcast, so callbacks that read it see the new value.
  app_.paused = paused;
  BroadcastApp(AppEvent::Pause, paused);
}

void World::SetFocused(bool focused) {
  app_.focused = focused;
  BroadcastApp(AppEvent::Focus, focused);
}

void World::Quit() {
  if (app_.quitRequested) return;
  BroadcastApp(AppEvent::Quit, true);
  app_.quitRequested = true;
}

// ============================================================ objects

Object* World::CreateObject(std::string name, Object* parent) {
  std::unique_ptr<Object> o(new Object(*this, std::move(name)));
  Object* raw = o.get();
  ++liveObjects_;
  if (parent && parent->destroyed_) {
    LogWarning("[Engine] '" + raw->name() +
               "' was asked to go under a destroyed object; it becomes a root");
    parent = nullptr;
  }
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(o));
    // The parent's state already includes all its ancestors, so copying it is enough. A child
    // under an inactive parent starts inactive, and its components don't wake until
    // ActivateSubtree runs.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    raw->activeInHierarchy_ = true;
    AddRoot(std::move(o), activeSceneId_);
  }
  return raw;
}

void World::AddRoot(std::unique_ptr<Object> o, int sceneId) {
  o->sceneId_ = sceneId;
  roots_.push_back(std::move(o));
}

std::unique_ptr<Object> World::DetachRoot(Object* o) {
  return TakeOwned(roots_, o);
}

void World::RegisterComponent(Component* c) {
  // The handle must exist before WakeAndEnable below, since Awake may already create a Ref to this
  // component.
  c->handle_ = HandleTable::Instance().Allocate(c);
  allComponents_.push_back(c);
  // Each component joins all three update lists; the first call of each kind reveals whether it is
  // overridden, and SweepList then drops it. On an inactive object, Awake waits for
  // ActivateSubtree.
  updaters_.push_back(c);
  fixedUpdaters_.push_back(c);
  lateUpdaters_.push_back(c);
  if (dynamic_cast<Camera*>(c)) cameras_.push_back(c);
  if (c->object_->activeInHierarchy()) WakeAndEnable(c);
}

// Each step re-checks the component: Awake may disable, deactivate or destroy it. A component
// whose Awake threw is half made: it is destroyed at once (its OnDestroy runs, so a single
// instance it registered is cleared again) rather than left to be found and used.
void World::WakeAndEnable(Component* c) {
  if (!c->awoken_) {
    // Set before the call, so an Awake that reactivates its own object can't trigger a second
    // Awake.
    c->awoken_ = true;
    if (!Guarded(
            c, "Awake", [c] { c->Awake(); }, "; the component is removed")) {
      if (!c->destroyed_) DestroyComponentNow(c);
      return;
    }
  }
  if (!c->destroyed_ && c->enabled_ && !c->enabledCalled_ && c->object_->activeInHierarchy())
    EnableComponent(c);
}

void World::EnableComponent(Component* c) {
  // Marked before OnEnable runs, so a nested activation doesn't enable it twice, and a component
  // destroyed inside OnEnable still gets its matching OnDisable.
  c->enabledCalled_ = true;
  // Start happens once in a lifetime. A component disabled and re-enabled before its Start is
  // already in the queue and must not be added again.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
  Guarded(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::DisableComponent(Component* c) {
  c->enabledCalled_ = false;
  // Disabling ends the component's tasks but leaves its timed calls alone; those are cancelled
  // only on destruction.
  tasks_->StopAll(c);
  Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::ActivateSubtree(Object* root) {
  // Snapshot first: callbacks may reshape the tree.
  std::vector<Ref<Component>> comps;
  root->VisitDepthFirst(false, [&](const Object& o) {
    for (auto& c : o.components_)
      if (!c->destroyed_ && (!c->awoken_ || (c->enabled_ && !c->enabledCalled_)))
        comps.emplace_back(c.get());
    return true;
  });
  for (auto& r : comps) {
    // An earlier callback may have destroyed this component or deactivated its object, so both are
    // checked again.
    Component* c = r.Get();
    if (c && c->object_->activeInHierarchy()) WakeAndEnable(c);
  }
}

void World::DeactivateSubtree(Object* root) {
  std::vector<Ref<Component>> comps;
  root->VisitDepthFirst(true, [&](const Object& o) {
    for (auto& c : o.components_)
      if (c->enabledCalled_) comps.emplace_back(c.get());
    return true;
  });
  for (auto& r : comps) {
    Component* c = r.Get();
    // If a callback has reactivated the object meanwhile, the component counts as enabled
    // throughout and gets neither OnDisable nor OnEnable.
    if (c && c->enabledCalled_ && !c->object_->activeInHierarchy()) DisableComponent(c);
  }
}

void World::Destroy(Object* object) {
  if (object && !object->destroyed_) DestroyNow(object);
}

void World::Destroy(Component* component) {
  if (component && !component->destroyed_) DestroyComponentNow(component);
}

void World::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) return Destroy(object);
  Ref<Object> r(object);
  // The call holds a Ref, so an object that dies before the delay ends resolves to null, which
  // Destroy ignores. The delay is in game time and therefore stretches with timeScale.
  ScheduleCall([this, r] { Destroy(r.Get()); }, delaySeconds);
}

void World::Destroy(Component* component, float delaySeconds) {
  if (!component) return;
  if (delaySeconds <= 0) return Destroy(component);
  Ref<Component> r(component);
  ScheduleCall([this, r] { Destroy(r.Get()); }, delaySeconds);
}

void World::DestroyNow(Object* o) {
  // Freeze the subtree first: nothing in it can be re-parented, activated or destroyed twice
  // from the callbacks below.
  std::vector<Object*> objects;
  o->VisitDepthFirst(true, [&](const Object& x) {
    objects.push_back(const_cast<Object*>(&x));
    return true;
  });
  NoteChange();
  for (Object* x : objects) x->destroyed_ = true;
  std::vector<Component*> comps;
  for (Object* x : objects)
    for (auto& c : x->components_)
      if (!c->destroyed_) comps.push_back(c.get());
  // Components are marked before any callback runs, so the Destroy overloads ignore them and the
  // update loops can skip them.
  for (Component* c : comps) c->destroyed_ = true;
  listsDirty_ = true;

  // The whole subtree gets its OnDisable before the first OnDestroy. A component that was never
  // enabled or never awoken gets no callback to undo what it never did.
  for (Component* c : comps)
    if (c->enabledCalled_) DisableComponent(c);
  for (Component* c : comps)
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  for (Component* c : comps) {
    // DisableComponent has stopped tasks already, but OnDisable and OnDestroy may have started new
    // ones, and a component that wasn't enabled skipped that step. The empty name cancels all of
    // its timers.
    tasks_->StopAll(c);
    timers_->CancelOwned(c, {});
  }

  // Handles are released after the callbacks, so Refs into the subtree still resolve during
  // OnDisable and OnDestroy.
  RetireObjectHandles(o);
  // Leave the tree now; the memory goes at the end of the frame.
  auto owned = o->parent_ ? TakeOwned(o->parent_->children_, o) : DetachRoot(o);
  if (owned) Bury(std::move(owned));
}

void World::RetireObjectHandles(Object* o) {
  o->VisitDepthFirst(true, [&](const Object& x) {
    auto& table = HandleTable::Instance();
    // The check makes liveObjects_ drop once per object, even if its handle was already released.
    if (table.Get(x.handle_)) {
      table.Release(x.handle_);
      --liveObjects_;
    }
    for (auto& c : x.components_) table.Release(c->handle_);
    return true;
  });
}

void World::DestroyComponentNow(Component* c) {
  NoteChange();
  // Marked first, so a callback that destroys this same component again has no effect.
  c->destroyed_ = true;
  listsDirty_ = true;
  if (c->enabledCalled_) DisableComponent(c);
  if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  tasks_->StopAll(c);
  timers_->CancelOwned(c, {});
  HandleTable::Instance().Release(c->handle_);
  if (auto owned = TakeOwned(c->object_->components_, c)) Bury(std::move(owned));
}

// Deferred freeing keeps raw pointers in the frame lists and on the call stack valid until
// PhaseDestroy. Outside a frame, the memory waits for the next frame's end or for the World's
// destructor.
void World::Bury(std::unique_ptr<Object> o) {
  graveyardObjects_.push_back(std::move(o));
}
void World::Bury(std::unique_ptr<Component> c) {
  graveyardComponents_.push_back(std::move(c));
}

void World::KeepAcrossLoads(Object* object) {
  if (!object || object->destroyed_) return;
  // LoadScene spares roots with scene id 0, so the mark goes on the root and the whole tree around
  // `object` is kept.
  object->root()->sceneId_ = 0;
}

Object* World::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  // A name without a slash matches an active object at any depth, not just a root. "/Player" loses
  // its slash and is treated the same way.
  if (slash == std::string_view::npos) {
    Object* found = nullptr;
    ForEachObject(false, [&](const Object& o) {
      // The visit goes on to the remaining roots after a match, so this check keeps the first one
      // found.
      if (found) return false;
      if (o.name() == path) found = const_cast<Object*>(&o);
      return !found;
    });
    return found;
  }
  std::string_view first = path.substr(0, slash);
  // For "/UI/Panel/Title", roots named "UI" are tried in turn and each is asked for "Panel/Title".
  // Several roots may share the name, so a failed lookup moves on to the next.
  for (auto& r : roots_) {
    if (r->name() != first || !r->activeInHierarchy()) continue;
    if (Object* o = r->Find(path.substr(slash + 1)); o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

std::vector<Object*> World::RootObjects() const {
  std::vector<Object*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

std::vector<Object*> World::RootObjects(int sceneId) const {
  std::vector<Object*> out;
  for (auto& r : roots_)
    if (r->sceneId_ == sceneId) out.push_back(r.get());
  return out;
}

Camera* World::mainCamera() const {
  Camera* first = nullptr;
  for (Component* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    // The static_cast is valid because RegisterComponent adds a component to cameras_ only after a
    // dynamic_cast to Camera succeeded.
    auto* cam = static_cast<Camera*>(c);
    if (cam->isMain) return cam;
    if (!first) first = cam;
  }
  return first;
}

// ============================================================ scenes

const Scene& World::activeScene() const {
  for (auto& s : scenes_)
    if (s.id == activeSceneId_) return s;
  return scenes_.front();
}

bool World::LoadScene(std::string_view name) {
  // The builder is obtained before anything is destroyed, so a failed load leaves the current
  // scenes as they were.
  SceneBuilder builder = sceneLoader_ ? sceneLoader_(*this, name) : SceneBuilder{};
  if (!builder) {
    LogError("[Scene] The scene '" + std::string(name) +
             "' can't be loaded: it is missing or malformed");
    return false;
  }
  std::vector<Ref<Object>> old;
  for (auto& r : roots_)
    if (r->sceneId_ != 0) old.emplace_back(r.get());
  for (auto& r : old)
    if (Object* o = r.Get()) DestroyNow(o);
  scenes_.clear();
  // The new scene is active before the builder runs, because CreateObject files new roots under
  // activeSceneId_. A builder that throws is logged, and the load still counts as done with
  // whatever it had built.
  scenes_.push_back({nextSceneId_++, std::string(name), true});
  activeSceneId_ = scenes_.back().id;
  GuardedPlain("Building a scene", [&] { builder(*this); });
  // Copied, since a listener may load another scene and replace the contents of scenes_ during the
  // loop.
  Scene loaded = scenes_.back();
  auto listeners = sceneListeners_;
  for (auto& l : listeners) GuardedPlain("A scene-loaded listener", [&] { l.fn(loaded); });
  return true;
}

void World::LoadSceneAsync(std::string name, std::function<void(bool)> onDone) {
  std::weak_ptr<int> alive = alive_;
  // Going through Post moves the load out of the caller's callback into the next queue phase. The
  // load itself still runs in one go, and onDone is called for failures as well.
  Post([this, alive, name = std::move(name), onDone = std::move(onDone)] {
    if (alive.expired()) return;
    bool ok = LoadScene(name);
    if (onDone) onDone(ok);
  });
}

// ============================================================ tasks and timers

TaskHandle World::StartTask(Task task, Component* owner) {
  return tasks_->Start(std::move(task), owner);
}
void World::StopTask(TaskHandle handle) {
  tasks_->Stop(handle);
}
void World::StopAllTasks(Component* owner) {
  tasks_->StopAll(owner);
}
size_t World::runningTaskCount() const {
  return tasks_->Count();
}

uint64_t World::ScheduleCall(std::function<void()> fn, double delay, Component* owner,
                             bool realTime, std::string name) {
  // An interval of 0 marks the timer as one-shot.
  return timers_->Add(std::move(fn), delay, 0, owner, realTime, std::move(name));
}

uint64_t World::ScheduleRepeating(std::function<void()> fn, double delay, double interval,
                                  Component* owner, bool realTime, std::string name) {
  // Zero would turn the call into a one-shot, so it is refused, as are negative and NaN intervals.
  // The returned 0 can't be mistaken for a timer id, as the queue's ids start at 1.
  if (!(interval > 0)) {
    LogError("[Engine] A repeating call needs an interval above 0");
    return 0;
  }
  return timers_->Add(std::move(fn), delay, interval, owner, realTime, std::move(name));
}

void World::CancelTimer(uint64_t id) {
  timers_->Cancel(id);
}
void World::CancelTimers(Component* owner, std::string_view name) {
  timers_->CancelOwned(owner, name);
}
bool World::HasTimers(const Component* owner, std::string_view name) const {
  return timers_->HasOwned(owner, name);
}

}  // namespace engine
