// IToJson: anything that can present itself as a JSON object (JObject returns itself; records
// of other subsystems build one).
#pragma once

#include <memory>

namespace QPlugin::Data::Json {

class JObject;

class IToJson {
 public:
  virtual ~IToJson() = default;
  virtual std::shared_ptr<JObject> ToJson() = 0;
};

}  // namespace QPlugin::Data::Json
