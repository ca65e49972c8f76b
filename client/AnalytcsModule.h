// The client host's analytics module (the name is spelled this way): forwards every analytics
// event, with its values converted, to the Android side's event reporting, and at start-up
// asks for tracking permission, starts the game-centre client with this build's values and
// sets its account to the device id. Analytics events do not go to the game centre.
#pragma once

#include <memory>
#include <string>

#include "backend/gamecenter/QGameConfig.h"
#include "client/BaseModule.h"
#include "engine/json/Json.h"

namespace GameClient {

class AnalytcsModule : public BaseModule {
 public:
  // The game centre's application values, read from the client at each access.
  class QGameConfig : public QPlugin::QGameCenter::QGameConfig {
   public:
    std::string AppID() const override;
    std::string UDID() const override;
    std::string PkgType() const override;
    // "<VersionCode>.<patch version>": "12.-1" with the hot update switched off.
    std::string PkgVersion() const override;
    QPlugin::Data::Json::JObjectPtr DeviceInfo() const override;
  };

  void Init(std::function<void()> cb) override;
  void Destroy() override;
  const char* Name() const override { return "AnalytcsModule"; }

  void SetAccount(const std::string& id, const std::string& name);
  // Texts and numbers are passed on as they are; any other value becomes its text ("True").
  void Event(const std::string& id, const std::string& label,
             const QPlugin::Data::Json::JObjectPtr& param);
  void SetValid();
};

}  // namespace GameClient
