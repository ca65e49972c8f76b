/*
 * Logs each event as one line, then passes it to the client's native module as a JSON object.
 * Logging comes first so that events show up without a host too.
 */
#include "screens/Analytics.h"

#include <memory>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/json/JObject.h"

namespace UI {

void Analytics::Event(const std::string& name, const Params& params) {
  std::string line = "[Analytics] " + name;
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  engine::LogInfo(line);
  GameClient::Client* client = GameClient::Client::Ins();
  if (!client || !client->Native) return;
  auto o = std::make_shared<QPlugin::Data::Json::JObject>();
  for (const auto& [k, v] : params) o->Set(k, v);
  client->Native->ReportEvent(name, o);
}

}  // namespace UI
