#include "MetaHarness.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/ResourceSources.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "screens/ModMenu.h"
#include "screens/ScreenServices.h"

namespace screenstest {

int LocalBus::Register(const UI::GameEvent& evt, UI::GameEventListener listener) {
  const int id = next_++;
  listeners_[evt.ID()][id] = std::move(listener);
  return id;
}

void LocalBus::Remove(const UI::GameEvent& evt, int listenerId) {
  listeners_[evt.ID()].erase(listenerId);
}

void LocalBus::RemoveAll(const UI::GameEvent& evt) {
  listeners_[evt.ID()].clear();
}

void LocalBus::Trigger(const UI::GameEvent& evt, const UI::GameEventArgs& args) {
  ++fired_[evt.Name()];
  auto copy = listeners_[evt.ID()];  // a listener may remove itself
  for (auto& [id, fn] : copy) fn(evt, args);
}

int LocalBus::Count(const std::string& name) const {
  auto it = fired_.find(name);
  return it == fired_.end() ? 0 : it->second;
}

MetaHarness::MetaHarness() {
  if (const char* tz = std::getenv("TZ")) {
    hadTz_ = true;
    oldTz_ = tz;
  }
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  QPlugin::Localization::InstallResourceSources(world);
  engine::ui::UISystemOptions ui;
  ui.textures = &textures;
  const std::string dir = world.resourcesDir();
  ui.readAtlas = [dir](std::string_view path) -> std::optional<std::string> {
    std::ifstream in(std::filesystem::path(dir) / (std::string(path) + ".atlas.json"));
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  engine::ui::UISystem::Install(world, ui);
  QPlugin::Localization::Localization::Init(QPlugin::Localization::LanguageEnum::en);
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
  UI::GameEvent::UseBus(&bus);
  GameClient::StatEvent::SetSink(
      [this](const std::string& id, const GameClient::StatEvent::Params& p) {
        stats.push_back(id + " " + (p ? p->ToString() : std::string("null")));
      });
  engine::Object* o = world.CreateObject("MainMenu");
  o->AddComponent<engine::ui::Canvas>()->sortingOrder = 100;
  // The game's menu root, switched off so that its start-up (the client host, the main
  // board) never runs: the dialogs' own Show calls open on it.
  auto* menu = o->AddComponent<UI::ModMenu>();
  menu->SetEnabled(false);
  root = menu;
  // Services made while an earlier test's World was torn down belong to that World.
  UI::Services::Reset();
  UI::ScreenServices::Install();
}

MetaHarness::~MetaHarness() {
  UI::Services::Reset();
  GameClient::StatEvent::SetSink({});
  UI::GameEvent::UseBus(nullptr);
  if (hadTz_)
    setenv("TZ", oldTz_.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

std::int64_t MetaHarness::Local(int y, int m, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t));
}

engine::Object* MetaHarness::Top(const std::string& name) const {
  for (const auto& page : root->Pages)
    for (const auto& group : page->groups)
      for (const auto& item : group->Items)
        if (engine::Object* o = item.Instance.Get(); o && o->name().find(name) != std::string::npos)
          return o;
  return nullptr;
}

}  // namespace screenstest
