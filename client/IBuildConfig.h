// A configuration filled from the build's own settings object.
#pragma once

#include "engine/json/JObject.h"

namespace GameClient {

class IBuildConfig {
 public:
  virtual ~IBuildConfig() = default;
  virtual void Set(QPlugin::Data::Json::JObjectPtr data) = 0;
};

}  // namespace GameClient
