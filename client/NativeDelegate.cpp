/*
 * Keeps two tables: callbacks by number, each removed as its answer arrives, and listeners by
 * event name, which stay until removed. Both parse the content to a JSON object first.
 */
#include "client/NativeDelegate.h"

#include <algorithm>

#include "client/Client.h"
#include "engine/base/Log.h"
#include "engine/core/Task.h"
#include "engine/json/JsonException.h"

namespace GameClient {
namespace {

using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JObjectPtr;

JObjectPtr ParseObject(std::string_view content) {
  return JObject::OptParse(content, nullptr);
}

// Both parameters are taken by value so that they live in the coroutine across the wait;
// references would dangle by the next frame.
engine::Task CallNextFrame(NativeDelegate::Callback cb, JObjectPtr content) {
  co_await engine::NextFrame();
  cb(std::move(content));
}

}  // namespace

int NativeDelegate::WrapCallback(Callback cb) {
  if (!cb) return -1;
  // Counting up before storing makes the first id 1, so no stored id equals the -1 of an empty
  // callback.
  cbList[++cbID] = std::move(cb);
  return cbID;
}

void NativeDelegate::OnCallback(int id, std::string_view content) {
  auto it = cbList.find(id);
  if (it == cbList.end()) return;
  Callback cb = std::move(it->second);
  // Erased before it runs, so a second answer with the same id finds nothing.
  cbList.erase(it);
  Client* host = Client::Ins();
  if (!host || !host->isActiveAndEnabled()) {
    engine::LogWarning("[NativeModule] answer " + std::to_string(id) + " dropped: no client host");
    return;
  }
  host->StartTask(CallNextFrame(std::move(cb), ParseObject(content)));
}

int NativeDelegate::RegisterEvent(const std::string& evt, Callback cb) {
  const int handle = nextHandle_++;
  evtList[evt].push_back({handle, std::move(cb)});
  return handle;
}

void NativeDelegate::RemoveEvent(const std::string& evt, int handle) {
  auto it = evtList.find(evt);
  if (it == evtList.end()) return;
  std::erase_if(it->second, [handle](const Listener& l) { return l.handle == handle; });
}

void NativeDelegate::OnEvent(const std::string& evt, std::string_view content) {
  auto it = evtList.find(evt);
  if (it == evtList.end() || it->second.empty()) return;
  const JObjectPtr parsed = ParseObject(content);
  // The copy lets a listener add or remove listeners during the loop; one removed meanwhile still
  // gets this event.
  const std::vector<Listener> listeners = it->second;
  for (const Listener& l : listeners) l.cb(parsed);
}

}  // namespace GameClient
