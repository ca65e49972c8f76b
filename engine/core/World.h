// The World: owner of the object tree, the scenes, the frame, time, tasks and timed calls,
// the random generator, the screen and the application switches.
//
// One frame (RunFrame), always in this order:
//   1. MainThreadQueue  run work Post()ed from any thread
//   2. Input            (hooks: the input backend)
//   3. FixedStep        while a fixed step is due: FixedUpdate, fixed-step tasks, hooks
//   4. Start            pending Start calls (components added or enabled since)
//   5. Update
//   6. Tasks            timed calls (Invoke) then tasks waiting for frames, time or a predicate
//   7. Tweens           (hooks: the tween engine)
//   8. LateUpdate
//   9. Layout           (hooks: UI layout)
//  10. Draw             (hooks: drawing backends)
//  11. EndOfFrame       end-of-frame tasks, then hooks (settings flush)
//  12. Destroy          memory of objects destroyed this frame is freed, then hooks
// Engine work of a phase runs before that phase's hooks. Iteration is robust to objects and
// components created or destroyed from inside any callback: new components start in the next
// Start phase; destroyed ones are skipped from the moment they die.
//
// Main thread only, except Post(). Current() is the World running a frame, else the most
// recently constructed live one: what single instances ("null DataController" pattern) and
// static facades use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Subscription.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

class Camera;
class TaskScheduler;
class TimerQueue;

struct WorldOptions {
  uint64_t seed = 0;
  int screenWidth = 1080;
  int screenHeight = 1920;
  float fixedDeltaTime = 0.02f;
  // Unknown: take it from the environment.
  SystemLanguage language = SystemLanguage::Unknown;
  // Built-in resources folder (scenes are read from "<resourcesDir>/<name>.scene.json" by the
  // default scene loader that the template library installs).
  std::string resourcesDir{};
  // Writable data folder (settings, downloads) and streaming-assets folder; empty: the
  // user's data folder and "<resourcesDir>/StreamingAssets" (see EngineIo).
  std::string dataDir{};
  std::string streamingAssetsDir{};
};

// Builds a scene's objects (in the new, active scene), or is empty when the scene doesn't
// exist or is malformed (the loader logs the latter).
using SceneBuilder = std::function<void(World&)>;
using SceneLoader = std::function<SceneBuilder(World&, std::string_view name)>;

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // ---- the frame
  // Runs one frame of `realDeltaSeconds` of real time (game time: × timeScale).
  void RunFrame(double realDeltaSeconds);
  const Time& time() const { return time_; }
  void SetTimeScale(float scale);
  void SetFixedDeltaTime(float seconds);
  bool inFrame() const { return inFrame_; }
  FramePhase phase() const { return phase_; }

  // ---- plugging in (hooks run after the engine's own work of the phase, in order added)
  Subscription AddFrameHook(FramePhase phase, std::function<void()> hook);
  // Pause(true/false), Focus(true/false), Quit(true). Runs after the components were told.
  Subscription AddAppListener(std::function<void(AppEvent, bool)> listener);
  // A source of finite work (running finite tweens, pending requests...) for RunUntilIdle.
  Subscription AddPendingWorkSource(std::function<bool()> hasPendingWork);
  bool HasPendingFiniteWork() const;
  // Thread-safe: `fn` runs on the main thread in the next frame's first phase.
  void Post(std::function<void()> fn);

  // ---- application
  void SetPaused(bool paused);    // OnApplicationPause to every component of active objects
  void SetFocused(bool focused);  // OnApplicationFocus
  void Quit();                    // OnApplicationQuit, then quitRequested
  Application& application() { return app_; }
  const Application& application() const { return app_; }

  // ---- objects
  // A new active object under `parent`, or a root of the active scene.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // Dead at once (OnDisable, then OnDestroy over the subtree), memory freed at frame end.
  void Destroy(Object* object);
  void Destroy(Component* component);
  void Destroy(Object* object, float delaySeconds);
  void Destroy(Component* component, float delaySeconds);
  // Moves a root (or the root of `object`) to the scene kept across scene loads.
  void KeepAcrossLoads(Object* object);
  // A root by name, or a path "Root/Child/..." from a root; active objects only.
  Object* Find(std::string_view path) const;
  std::vector<Object*> RootObjects() const;  // of every loaded scene, in scene order
  std::vector<Object*> RootObjects(int sceneId) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The single-instance pattern: the T found in the scene; else logs `logLine`, creates a
  // persistent object `objectName` with a T and returns that.
  template <typename T>
  T* FindOrCreateSingle(std::string_view logLine, std::string_view objectName);
  size_t liveObjectCount() const { return liveObjects_; }

  // ---- scenes
  const Scene& activeScene() const;
  const std::vector<Scene>& scenes() const { return scenes_; }
  void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  // Replaces every loaded scene (objects kept across loads stay) by scene `name`, at once,
  // then sends the scene-loaded notice. False (logged) when the scene can't be had; the
  // current scenes then stay.
  bool LoadScene(std::string_view name);
  // The same at the start of the next frame (MainThreadQueue phase); `onDone` gets the result.
  void LoadSceneAsync(std::string name, std::function<void(bool)> onDone = {});
  Subscription OnSceneLoaded(std::function<void(const Scene&)> listener);

  // ---- tasks and timed calls (components have shortcuts)
  TaskHandle StartTask(Task task, Component* owner = nullptr);
  void StopTask(TaskHandle handle);
  void StopAllTasks(Component* owner);
  size_t runningTaskCount() const;
  TaskScheduler& taskScheduler() { return *tasks_; }  // for the awaitables of Task.h
  // Calls `fn` once after `delay` seconds (game time unless realTime). Owned by `owner`
  // when given (ends silently with it). Returns an id for CancelTimer.
  uint64_t ScheduleCall(std::function<void()> fn, double delay, Component* owner = nullptr,
                        bool realTime = false, std::string name = {});
  uint64_t ScheduleRepeating(std::function<void()> fn, double delay, double interval,
                             Component* owner = nullptr, bool realTime = false,
                             std::string name = {});
  void CancelTimer(uint64_t id);
  void CancelTimers(Component* owner, std::string_view name = {});  // empty name: all
  bool HasTimers(const Component* owner, std::string_view name = {}) const;

  // ---- the rest of the device
  Random& random() { return random_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  SystemLanguage systemLanguage() const { return language_; }
  void SetSystemLanguage(SystemLanguage language) { language_ = language; }
  // The enabled camera marked main, else the first enabled camera; nullptr when none.
  Camera* mainCamera() const;
  const std::string& resourcesDir() const { return resourcesDir_; }

  // ---- extensions: one object per type that other engine parts attach to this World (the
  // template library, the tween manager...). Destroyed after the objects, in reverse order.
  template <typename T>
  T* FindExtension() const;
  template <typename T, typename... Args>
  T& EmplaceExtension(Args&&... args);
  template <typename T>
  T& Extension();  // the existing one, else a default-constructed T(World&) or T()
  void SetResourcesDir(std::string dir) { resourcesDir_ = std::move(dir); }
  const std::string& dataDir() const { return dataDir_; }
  const std::string& streamingAssetsDir() const { return streamingAssetsDir_; }

  // Counts changes to what is drawn: placements, activity, hierarchy, components, and the
  // UI model's rectangles, graphics and texts. Equal counts: nothing drawn has changed, so
  // the UI pass can keep its last layout and draw list.
  uint64_t changeCount() const { return changes_; }
  void NoteChange() { ++changes_; }

 private:
  uint64_t changes_ = 0;
  friend class Object;
  friend class Component;
  friend class TaskScheduler;

  // lifecycle plumbing used by Object/Component
  void RegisterComponent(Component* c);
  void WakeAndEnable(Component* c);   // Awake once, then OnEnable if still due
  void ActivateSubtree(Object* o);    // after activeInHierarchy became true
  void DeactivateSubtree(Object* o);  // after it became false
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void DestroyNow(Object* o);
  void DestroyComponentNow(Component* c);
  void RetireObjectHandles(Object* o);
  void Bury(std::unique_ptr<Object> o);
  void Bury(std::unique_ptr<Component> c);
  std::unique_ptr<Object> DetachRoot(Object* o);
  void AddRoot(std::unique_ptr<Object> o, int sceneId);
  void RunHooks(FramePhase phase);
  void BroadcastApp(AppEvent event, bool value);
  template <typename Fn>
  void ForEachObject(bool includeInactive, Fn&& fn) const;

  void PhaseMainThreadQueue();
  void PhaseFixed(double gameDelta);
  void PhaseStart();
  void PhaseUpdate(bool late);
  void PhaseDestroy();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Time time_;
  Application app_;
  Random random_;
  Screen screen_;
  SystemLanguage language_;
  std::string resourcesDir_;
  std::string dataDir_;
  std::string streamingAssetsDir_;
  bool inFrame_ = false;
  FramePhase phase_ = FramePhase::Destroy;
  double fixedAccumulator_ = 0;

  // roots of every scene, in creation order
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Scene> scenes_;  // scenes_[0] is the keep-across-loads scene
  int activeSceneId_ = 0;
  int nextSceneId_ = 1;
  SceneLoader sceneLoader_;
  size_t liveObjects_ = 0;

  // frame lists; dead components stay (marked destroyed_) until the next sweep
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> lateUpdaters_;
  bool listsDirty_ = false;
  std::vector<Component*> allComponents_;  // for app events; dead ones swept at frame end
  std::vector<Component*> cameras_;
  std::vector<std::unique_ptr<Object>> graveyardObjects_;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;

  std::unique_ptr<TaskScheduler> tasks_;
  std::unique_ptr<TimerQueue> timers_;

  struct Hook {
    int id;
    std::function<void()> fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Hook>> hooks_[kFramePhaseCount];
  int runningHooks_ = 0;
  struct AppListener {
    int id;
    std::function<void(AppEvent, bool)> fn;
  };
  std::vector<AppListener> appListeners_;
  struct WorkSource {
    int id;
    std::function<bool()> fn;
  };
  std::vector<WorkSource> workSources_;
  struct SceneListener {
    int id;
    std::function<void(const Scene&)> fn;
  };
  std::vector<SceneListener> sceneListeners_;
  int nextListenerId_ = 1;

  std::vector<std::pair<const void*, std::shared_ptr<void>>> extensions_;
  template <typename T>
  static const void* ExtensionKey() {
    static const char key = 0;
    return &key;
  }

  mutable std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
};

// ---- templates

template <typename Fn>
void World::ForEachObject(bool includeInactive, Fn&& fn) const {
  for (auto& r : roots_) r->VisitDepthFirst(includeInactive, fn);
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject(includeInactive, [&](const Object& o) {
    if (found) return false;
    found = o.GetComponent<T>();
    return !found;
  });
  return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject(includeInactive, [&](const Object& o) {
    for (size_t i = 0; i < o.componentCount(); ++i)
      if (auto* t = dynamic_cast<T*>(o.GetComponentAt(i))) out.push_back(t);
    return true;
  });
  return out;
}

template <typename T>
T* World::FindExtension() const {
  for (auto& [key, p] : extensions_)
    if (key == ExtensionKey<T>()) return static_cast<T*>(p.get());
  return nullptr;
}

template <typename T, typename... Args>
T& World::EmplaceExtension(Args&&... args) {
  auto p = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *p;
  for (auto& [key, q] : extensions_)
    if (key == ExtensionKey<T>()) {
      q = std::move(p);
      return ref;
    }
  extensions_.emplace_back(ExtensionKey<T>(), std::move(p));
  return ref;
}

template <typename T>
T& World::Extension() {
  if (T* t = FindExtension<T>()) return *t;
  if constexpr (std::is_constructible_v<T, World&>)
    return EmplaceExtension<T>(*this);
  else
    return EmplaceExtension<T>();
}

template <typename T>
T* World::FindOrCreateSingle(std::string_view logLine, std::string_view objectName) {
  if (T* t = FindObjectOfType<T>()) return t;
  LogInfo(logLine);
  Object* o = CreateObject(std::string(objectName));
  KeepAcrossLoads(o);
  T* t = o->AddComponent<T>();
  if (!t) Destroy(o);  // its Awake failed (logged): no empty holder is left behind
  return t;
}

}  // namespace engine
