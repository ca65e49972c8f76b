// JNull: the JSON literal null (also what a container stores when given no token).
#pragma once

#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JNull final : public JToken {
 public:
  JNull() : JToken(JType::Null, JForm::Null) {}

  bool Equals(const JToken& other) const override { return other.Form() == JForm::Null; }
  size_t GetHashCode() const override { return 0; }
  std::string ToString() const override { return "null"; }
  JTokenPtr Copy() const override { return MakeToken<JNull>(); }
};

}  // namespace QPlugin::Data::Json
