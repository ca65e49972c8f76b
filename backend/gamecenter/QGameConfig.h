// The application values the game-centre client reads at each use: application id, device
// id, package type and version, device information. The analytics module supplies them.
// An empty text stands for an absent value.
#pragma once

#include <string>

#include "engine/json/Json.h"

namespace QPlugin::QGameCenter {

class QGameConfig {
 public:
  virtual ~QGameConfig() = default;
  virtual std::string AppID() const = 0;
  virtual std::string UDID() const = 0;
  virtual std::string PkgType() const = 0;
  virtual std::string PkgVersion() const = 0;
  virtual Data::Json::JObjectPtr DeviceInfo() const = 0;
};

}  // namespace QPlugin::QGameCenter
