// Dispatch of what the Android side sends back: numbered one-shot callbacks and named events.
// Callbacks run one frame after their answer, from a task on the host; events run at once, in
// registration order. Main thread only: the bridge hands answers over on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JObject.h"

namespace GameClient {

class NativeDelegate {
 public:
  using Callback = std::function<void(QPlugin::Data::Json::JObjectPtr)>;

  // The id to send for `cb`: -1 for an empty one (not stored), else the next id from 1 on.
  int WrapCallback(Callback cb);
  // The stored callback of `id` runs once, a frame later, with `content` parsed as a JSON
  // object (null when it is not one); an id with nothing stored is ignored.
  void OnCallback(int id, std::string_view content);

  // Appends a listener and answers its handle; RemoveEvent takes that handle.
  int RegisterEvent(const std::string& evt, Callback cb);
  void RemoveEvent(const std::string& evt, int handle);
  // Calls the event's listeners at once with `content` parsed as a JSON object (or null).
  void OnEvent(const std::string& evt, std::string_view content);

  size_t PendingCallbacks() const { return cbList.size(); }

 private:
  struct Listener {
    int handle;
    Callback cb;
  };
  std::map<std::string, std::vector<Listener>> evtList;
  std::map<int, Callback> cbList;
  int cbID = 0;
  int nextHandle_ = 1;
};

}  // namespace GameClient
