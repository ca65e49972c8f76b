// Stand-in for the account login module until its own implementation lands: it holds the
// login data the Android side answers at start-up and calls back at once.
#pragma once

#include "client/BaseModule.h"
#include "engine/json/JObject.h"

namespace GameClient {

class LoginModule : public BaseModule {
 public:
  void Init(std::function<void()> cb) override { cb(); }
  const char* Name() const override { return "LoginModule"; }

  // The "LoginData" object of the Android side's "init" answer (null when it had none).
  QPlugin::Data::Json::JObjectPtr LoginData;
};

}  // namespace GameClient
