#include "client/EventModule.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace GameClient {

int EventModule::Register(const ClientEvent& evt, ClientEventListener listener) {
  const int handle = nextHandle_++;
  evtMap[evt.ID()].push_back({handle, std::move(listener)});
  return handle;
}

void EventModule::Remove(const ClientEvent& evt, int handle) {
  auto it = evtMap.find(evt.ID());
  if (it == evtMap.end()) return;
  std::erase_if(it->second, [handle](const Entry& e) { return e.handle == handle; });
}

void EventModule::RemoveAll(const ClientEvent& evt) {
  evtMap.erase(evt.ID());
}

void EventModule::RemoveAll() {
  evtMap.clear();
}

size_t EventModule::ListenerCount(const ClientEvent& evt) const {
  auto it = evtMap.find(evt.ID());
  return it == evtMap.end() ? 0 : it->second.size();
}

void EventModule::Trigger(const ClientEvent& evt, const ClientEventArgs& args) {
  auto it = evtMap.find(evt.ID());
  if (it == evtMap.end()) return;
  // A copy, so listeners may register and remove; each is checked before its call.
  const std::vector<Entry> snapshot = it->second;
  for (const Entry& entry : snapshot) {
    auto now = evtMap.find(evt.ID());
    if (now == evtMap.end()) return;
    const bool present = std::any_of(now->second.begin(), now->second.end(),
                                     [&](const Entry& e) { return e.handle == entry.handle; });
    if (!present) continue;
    try {
      entry.listener(evt, args);
    } catch (const std::exception& e) {
      engine::LogError("[EventModule] a listener of event " + evt.Name() + " failed: " + e.what());
      return;
    } catch (...) {
      engine::LogError("[EventModule] a listener of event " + evt.Name() + " failed");
      return;
    }
  }
}

}  // namespace GameClient
