/*
 * Sends each sign-in request down one of two routes, CorvelLogin's account service or the Android
 * side, by testing UseZelvo anew on every call. Init settles that flag and fills LoginData from
 * the automatic login; Login and OpenUserCenter then follow the same flag, while Logout goes to
 * the Android side on either route.
 */
#include "client/LoginModule.h"

#include <utility>

#include "client/AccountPages.h"
#include "client/Client.h"
#include "client/CorvelLogin.h"
#include "client/Defines.h"
#include "client/NativeModule.h"

namespace GameClient {

using namespace QPlugin::Data::Json;

bool LoginModule::UseZelvo() const {
  Client* host = Client::Ins();
  return host && host->Config && host->Config->UseZelvo;
}

void LoginModule::Init(std::function<void()> cb) {
  Client* host = Client::Ins();
  if (host && host->Native)
    host->Native->RegisterEvent(Defines::LogoutEvent, [this](const JObjectPtr&) { DoLogout(); });
  ClientConfig* config = host ? host->Config.get() : nullptr;
  // Writing the flag into the shared config, not a local, makes later Login and OpenUserCenter
  // calls take the same route.
  if (config && !config->UseZelvo && !CorvelLogin::Username().empty()) config->UseZelvo = true;
  if (!config || !config->UseZelvo) {
    cb();
    return;
  }
  CorvelLogin::SetAppID(config->ZelvoAppID);
  CorvelLogin::AutoLogin([this, alive = alive_, cb = std::move(cb)](JObjectPtr data) {
    // The captured flag outlives the module, so it must be tested before any member is touched.
    if (!*alive) return;
    LoginData = std::move(data);
    cb();
    if (LoginData && !CorvelLogin::isBindCard) AccountPages::OpenBindCard();
  });
}

void LoginModule::Login(bool isAuto, std::function<void(JObjectPtr)> cb) {
  if (UseZelvo()) {
    AccountPages::OpenLogin(std::move(cb));
    return;
  }
  Client* host = Client::Ins();
  if (!host || !host->Native) {
    // Answering null keeps a caller from waiting for ever when there is no bridge.
    if (cb) cb(nullptr);
    return;
  }
  auto ext = MakeToken<JObject>();
  ext->Set("autoVisitor", isAuto);
  ext->Set("deviceid", host->Native->GetDeviceID());
  host->Native->Login(ext, [cb = std::move(cb)](const JObjectPtr& answer) {
    if (cb) cb(answer);
  });
}

void LoginModule::Logout() {
  if (Client* host = Client::Ins(); host && host->Native) host->Native->Logout();
}

void LoginModule::OpenUserCenter() {
  Client* host = Client::Ins();
  if (UseZelvo()) {
    // UseZelvo() has already proved host and Config non-null.
    CorvelLogin::SetAppID(host->Config->ZelvoAppID);
    CorvelLogin::OpenUserCenter();
    return;
  }
  if (host && host->Native) host->Native->OpenUserCenter();
}

}  // namespace GameClient
