// JBool: a boolean value. Reads only as a bool (and as "True"/"False" through OptString).
#pragma once

#include "engine/json/JValue.h"

namespace QPlugin::Data::Json {

class JBool final : public JValue {
 public:
  explicit JBool(bool v) : JValue(JType::Bool, JForm::Bool), value(v) {}

  JPlainValue Value() const override { return value; }
  bool AsBool() const override { return value; }
  std::optional<bool> GetBool() const override { return value; }
  bool OptBool(bool) const override { return value; }
  std::optional<std::string> OptStringValue() const override { return ToString(); }

  bool Equals(const JToken& other) const override;
  size_t GetHashCode() const override { return value ? 1 : 0; }
  std::string ToString() const override { return value ? "True" : "False"; }
  JTokenPtr Copy() const override { return MakeToken<JBool>(value); }

  bool value;
};

}  // namespace QPlugin::Data::Json
