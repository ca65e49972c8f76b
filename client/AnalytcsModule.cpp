/*
 * Sends the game's analytics events to the native module and supplies the game-centre client with
 * its application values. Init plugs a sink into StatEvent, so an event reported there reaches
 * Event, which converts its values and passes them to ReportEvent; Destroy takes the sink out
 * again. The host and its native module are looked up at each use, so while either is missing,
 * reads give empty values and events are dropped.
 */
#include "client/AnalytcsModule.h"

#include "backend/gamecenter/QGameCenter.h"
#include "backend/update/UpdateManager.h"
#include "client/Client.h"
#include "client/NativeModule.h"
#include "game/StatEvent.h"

namespace GameClient {

using namespace QPlugin::Data::Json;
using QPlugin::QGameCenter::QGameCenter;

namespace {
NativeModule* Native() {
  Client* client = Client::Ins();
  return client ? client->Native : nullptr;
}
}  // namespace

std::string AnalytcsModule::QGameConfig::AppID() const {
  Client* client = Client::Ins();
  return client && client->Config ? client->Config->QGameAppID : std::string();
}

std::string AnalytcsModule::QGameConfig::UDID() const {
  NativeModule* native = Native();
  return native ? native->GetDeviceID() : std::string();
}

std::string AnalytcsModule::QGameConfig::PkgType() const {
  NativeModule* native = Native();
  return native ? native->GetPkgType() : std::string();
}

std::string AnalytcsModule::QGameConfig::PkgVersion() const {
  Client* client = Client::Ins();
  // Without a configuration the version part is 0, and without an update manager the patch part is
  // -1, so the text always has both parts: "0.-1" when neither exists.
  const int version = client && client->Config ? client->Config->VersionCode : 0;
  auto* update = QPlugin::Update::UpdateManager::Existing();
  const int patch = update ? update->PatchVersionCode() : -1;
  return std::to_string(version) + "." + std::to_string(patch);
}

JObjectPtr AnalytcsModule::QGameConfig::DeviceInfo() const {
  NativeModule* native = Native();
  return native ? native->GetDeviceInfo() : nullptr;
}

void AnalytcsModule::Init(std::function<void()> cb) {
  if (NativeModule* native = Native()) native->RequestTracking([](const JObjectPtr&) {});
  QGameCenter::Init(std::make_shared<QGameConfig>());
  NativeModule* native = Native();
  // The device id is readable here because the host starts the native module before this one;
  // without a native module the account id is empty.
  SetAccount(native ? native->GetDeviceID() : std::string(), "none");
  // The sink captures nothing and finds the module again for each event, so one that arrives while
  // no host exists is ignored.
  StatEvent::SetSink([](const std::string& id, const JObjectPtr& param) {
    if (Client* client = Client::Ins(); client && client->Analytcs)
      client->Analytcs->Event(id, std::string(), param);
  });
  if (cb) cb();
}

void AnalytcsModule::Destroy() {
  StatEvent::SetSink({});
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
  QGameCenter::SetAccount(id, name);
}

void AnalytcsModule::SetValid() {
  QGameCenter::SetValid();
}

void AnalytcsModule::Event(const std::string& id, const std::string&, const JObjectPtr& param) {
  NativeModule* native = Native();
  if (!native) return;
  // An event without parameters is still reported, with null instead of an empty object.
  if (!param) {
    native->ReportEvent(id, nullptr);
    return;
  }
  // The values go into a new object, so the caller's parameters stay as they were: {"level": 3,
  // "win": true} is sent as {"level": 3, "win": "True"}. A member without a token becomes an empty
  // text.
  auto converted = MakeToken<JObject>();
  for (const auto& m : param->Members()) {
    const JTokenPtr& v = m.value;
    if (v && (v->IsString() || v->IsNumber()))
      converted->Set(m.key.view(), v);
    else if (v && v->IsBool())
      converted->Set(m.key.view(), std::string(v->AsBool() ? "True" : "False"));
    else
      converted->Set(m.key.view(), v ? v->ToString() : std::string());
  }
  native->ReportEvent(id, converted);
}

}  // namespace GameClient
