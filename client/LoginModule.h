// The login module of the client host: signs the player in through the Android side's
// platform login or, with the configuration's UseZelvo (also switched on by a saved account
// user name), through the studio's account service, whose automatic login runs at start-up.
// An account without a bound identity card gets the bind-card dialog after the automatic
// login. The account dialog is opened through AccountPages (the screens plug it in).
#pragma once

#include <functional>
#include <memory>

#include "client/BaseModule.h"
#include "engine/json/JObject.h"

namespace GameClient {

class LoginModule : public BaseModule {
 public:
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;

  void Init(std::function<void()> cb) override;
  const char* Name() const override { return "LoginModule"; }

  // The account dialog in login mode (UseZelvo), else native "login" with
  // {"autoVisitor": isAuto, "deviceid": the device id}; `cb` gets the answer.
  void Login(bool isAuto, std::function<void(JObjectPtr)> cb);
  void Logout();
  void OpenUserCenter();
  // What the Android side's "User.Logout" event runs: nothing in this build.
  void DoLogout() {}

  // The signed-in account: the Android side's "LoginData" at start-up, or the automatic
  // login's result (null when nobody is signed in).
  JObjectPtr LoginData;

  ~LoginModule() override { *alive_ = false; }

 private:
  bool UseZelvo() const;
  // Late replies (the HTTP manager outlives the host) check it before touching the module.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
