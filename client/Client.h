// The client host: one component on the persistent object "Client" that owns the client
// configuration and the eight modules (native bridge, events, ads, analytics, login,
// purchases, notifications, word filter). Init starts the modules in that order, each when the
// previous one has called back, then calls Ready on each in the same order. While started, an
// application pause schedules the daily notifications and a resume clears shown ones.
//
// A module that hasn't called back after kModuleWaitSeconds of real time is logged by name,
// so a start-up that hangs says where; its late answer still continues the start. A module
// that calls back twice starts the next one once.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/common/Singleton.h"

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class WordFilterModule;

class Client : public Singleton<Client> {
 public:
  static constexpr double kModuleWaitSeconds = 5;

  // A new persistent object "Client" with the host; the configuration is loaded at once.
  static Client* Create();
  static bool IsInited() { return Ins() && Ins()->Inited(); }

  bool Inited() const { return inited_; }
  // Starts the modules; `cb` (may be empty) runs after every Ready, just before Inited
  // becomes true. Meant to be called once per host.
  void Init(std::function<void()> cb = {});
  // Destroys every root object of every loaded scene and the host, then loads "Menu"; objects
  // kept across scene loads stay.
  void RestartGame();
  // Destroys the host's object (and so the host and its modules' shutdown).
  void Destroy();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  std::unique_ptr<ClientConfig> Config;
  NativeModule* Native = nullptr;
  EventModule* Event = nullptr;
  AdsModule* Ads = nullptr;
  AnalytcsModule* Analytcs = nullptr;
  LoginModule* Login = nullptr;
  IAPModule* IAP = nullptr;
  NotificationModule* Notification = nullptr;
  WordFilterModule* WordFilter = nullptr;

  const std::vector<BaseModule*>& Modules() const { return modRefs_; }

 protected:
  // Adds the eight modules in start-up order (a test host may add others).
  virtual void AddModules();
  // Appends a new module of type T and stores it in `field`: a plain object owned by the
  // host, or, for a component type, a component on the host's object.
  template <typename T>
  void AddModule(T*& field) {
    T* module;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      module = object().AddComponent<T>();
    } else {
      auto owned = std::make_unique<T>();
      module = owned.get();
      modList.push_back(std::move(owned));
    }
    field = module;
    modRefs_.push_back(module);
  }

 private:
  void StartModule(BaseModule* module, std::function<void()> next);
  void Finish(const std::function<void()>& cb);

  std::vector<std::unique_ptr<BaseModule>> modList;  // the plain modules the host owns
  std::vector<BaseModule*> modRefs_;                 // every module, in start-up order
  bool inited_ = false;
  bool busPlugged_ = false;
};

}  // namespace GameClient
