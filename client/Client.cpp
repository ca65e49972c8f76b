#include "client/Client.h"

#include <string>
#include <vector>

#include "client/AdsModule.h"
#include "client/AnalytcsModule.h"
#include "client/EventModule.h"
#include "client/IAPModule.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/NotificationModule.h"
#include "client/WordFilterModule.h"
#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/AsyncExt.h"

ENGINE_COMPONENT(GameClient::Client, "Client");

namespace GameClient {

Client* Client::Create() {
  engine::World* world = engine::World::Current();
  if (!world) throw std::logic_error("GameClient::Client::Create: no world");
  engine::Object* go = world->CreateObject("Client");
  world->KeepAcrossLoads(go);
  return go->AddComponent<Client>();
}

void Client::Awake() {
  Singleton<Client>::Awake();
  Config = ClientConfig::Load();
}

void Client::Init(std::function<void()> cb) {
  engine::LogDebug("客户端开始初始化");
  AddModules();
  // From here the game's named events travel through this host's event module.
  UI::GameEvent::UseBus(Event);
  busPlugged_ = true;
  AsyncExt::ForEachAsync<BaseModule*>(
      modRefs_, [this](BaseModule* const& m, std::function<void()> next) { StartModule(m, next); },
      [this, cb = std::move(cb)] { Finish(cb); });
}

void Client::AddModules() {
  AddModule(Native);
  AddModule(Event);
  AddModule(Ads);
  AddModule(Analytcs);
  AddModule(Login);
  AddModule(IAP);
  AddModule(Notification);
  AddModule(WordFilter);
}

// Starts one module with a watch that names it when its answer is late; the answer (the
// first one only: AsyncExt ignores a second) ends the watch and starts the next module.
void Client::StartModule(BaseModule* module, std::function<void()> next) {
  const std::string name = module->Name();
  engine::Ref<Client> self(this);
  const uint64_t watch = world().ScheduleCall(
      [name] {
        engine::LogWarning("[Client] " + name + " has not called back after " +
                           std::to_string(int(kModuleWaitSeconds)) + " s: start-up waits for it");
      },
      kModuleWaitSeconds, this, /*realTime=*/true, "ModuleWatch");
  auto answered = std::make_shared<bool>(false);
  module->Init([self, watch, answered, next] {
    if (*answered) return;
    *answered = true;
    Client* host = self.Get();
    if (!host) return;  // destroyed while the module worked: nothing more to start
    host->world().CancelTimer(watch);
    next();
  });
}

void Client::Finish(const std::function<void()>& cb) {
  for (BaseModule* m : modRefs_) m->Ready();
  engine::LogDebug("客户端初始化结束");
  if (cb) cb();
  inited_ = true;
}

void Client::OnApplicationPause(bool paused) {
  if (!IsInited() || !Notification) return;
  if (paused) {
    Notification->Register();
  } else {
    Notification->Clean();
  }
}

void Client::OnDestroy() {
  for (BaseModule* m : modRefs_) m->Destroy();
  if (busPlugged_ && UI::GameEvent::Bus() == Event) UI::GameEvent::UseBus(nullptr);
  busPlugged_ = false;
  Singleton<Client>::OnDestroy();
}

void Client::Destroy() {
  world().Destroy(&object());
}

// Objects kept across scene loads (the HTTP, timer, service, resource and update managers)
// are no root of a loaded scene: they stay and go on, with whatever they have in flight.
void Client::RestartGame() {
  engine::World& w = world();
  engine::Ref<engine::Object> host(&object());
  std::vector<int> loaded;
  for (const engine::Scene& scene : w.scenes()) loaded.push_back(scene.id);
  for (int id : loaded)
    for (engine::Object* root : w.RootObjects(id)) w.Destroy(root);
  if (engine::Object* o = host.Get()) w.Destroy(o);
  w.LoadScene("Scenes/Menu");
}

}  // namespace GameClient
