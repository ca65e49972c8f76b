#include "game/Services.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::Services, "Services");

namespace UI {
namespace {

constexpr float kFirstSaveSeconds = 60;
constexpr std::array kOrder = {ServiceSlot::Ad,     ServiceSlot::Today, ServiceSlot::Levels,
                               ServiceSlot::Common, ServiceSlot::Sign,  ServiceSlot::Spin};

// The levels service as the registry holds it.
class LevelsEntry : public IOnlyLoadService {
 public:
  void Load() override { service.Load(); }
  LevelsService service;
};

// The common service sizes its star table by the level count, loaded just before it.
class CommonEntry : public IService {
 public:
  explicit CommonEntry(const LevelsService& levels) : levels_(levels) {}
  void Load() override { service.Load(levels_.TotalLevel); }
  void Save() override { service.Save(); }
  CommonService service;

 private:
  const LevelsService& levels_;
};

struct Registry {
  bool made = false;
  std::array<std::unique_ptr<IOnlyLoadService>, kOrder.size()> slots;
  std::vector<IService*> saveList;
  engine::Ref<Services> component;
  LevelsEntry* levels = nullptr;
  CommonEntry* common = nullptr;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

std::array<Services::Factory, kOrder.size()>& Factories() {
  static std::array<Services::Factory, kOrder.size()> f;
  return f;
}

engine::Task SaveOnceLater() {
  co_await engine::WaitSeconds(kFirstSaveSeconds);
  Services::SaveServices();
}

size_t IndexOf(ServiceSlot slot) {
  return static_cast<size_t>(slot);
}

// Creation: the notice object first, then each service in order, loaded as it is made, so
// a service's Load may use those made before it; then the one timed save.
Registry& Made() {
  Registry& r = TheRegistry();
  if (r.made) return r;
  r.made = true;
  r.saveList.clear();
  if (engine::World* world = engine::World::Current()) {
    engine::Object* go = world->CreateObject("Services[auto]");
    world->KeepAcrossLoads(go);
    r.component = go->AddComponent<Services>();
  }
  for (ServiceSlot slot : kOrder) {
    std::unique_ptr<IOnlyLoadService> service;
    if (slot == ServiceSlot::Levels) {
      auto levels = std::make_unique<LevelsEntry>();
      r.levels = levels.get();
      service = std::move(levels);
    } else if (slot == ServiceSlot::Common) {
      auto common = std::make_unique<CommonEntry>(r.levels->service);
      r.common = common.get();
      service = std::move(common);
    } else if (const Services::Factory& make = Factories()[IndexOf(slot)]) {
      service = make();
    }
    if (!service) continue;
    IOnlyLoadService* raw = service.get();
    r.slots[IndexOf(slot)] = std::move(service);
    // Saved state is outside input: a service that still fails to read it starts from what
    // it has (its defaults) rather than stopping the start of every service after it.
    try {
      raw->Load();
    } catch (const std::exception& e) {
      engine::LogError(std::string("[Services] a service could not read its saved state and "
                                   "starts from its defaults: ") +
                       e.what());
    }
    if (auto* savable = dynamic_cast<IService*>(raw)) r.saveList.push_back(savable);
  }
  // Like an autosave it is not finite work that a test driver should wait for.
  if (Services* c = r.component.Get()) c->StartTask(SaveOnceLater().Endless());
  return r;
}

}  // namespace

void Services::LoadServices() {
  Made();
}

void Services::SaveServices() {
  // Services never made hold nothing new: making them only to save would read and parse
  // the level table for nothing (at quit, too).
  if (!TheRegistry().made) return;
  for (IService* s : Made().saveList) s->Save();
}

// Asked for from the Load of a service made before it: a programming error.
LevelsService& Services::Levels() {
  Registry& r = Made();
  if (!r.levels) throw std::logic_error("UI::Services: Levels is not made yet");
  return r.levels->service;
}

CommonService& Services::Common() {
  Registry& r = Made();
  if (!r.common) throw std::logic_error("UI::Services: Common is not made yet");
  return r.common->service;
}

IOnlyLoadService* Services::Service(ServiceSlot slot) {
  return Made().slots[IndexOf(slot)].get();
}

const std::vector<IService*>& Services::ServiceList() {
  return Made().saveList;
}

void Services::UseFactory(ServiceSlot slot, Factory factory) {
  Factories()[IndexOf(slot)] = std::move(factory);
}

void Services::Reset() {
  Registry& r = TheRegistry();
  if (Services* c = r.component.Get()) c->world().Destroy(&c->object());
  r = Registry{};
}

void Services::OnApplicationPause(bool paused) {
  if (paused) SaveServices();
}

void Services::OnApplicationQuit() {
  SaveServices();
}

}  // namespace UI
