// JValue: the abstract base of the value tokens (bool, the four numbers, string). AsValue,
// GetValue and OptValue answer the boxed Value; ToString gives its plain text (not JSON).
#pragma once

#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JValue : public JToken {
 public:
  virtual JPlainValue Value() const = 0;

  JPlainValue AsValue() const override { return Value(); }
  JPlainValue GetValue() const override { return Value(); }
  JPlainValue OptValue(const JPlainValue&) const override { return Value(); }

 protected:
  JValue(JType type, JForm form) : JToken(type, form) {}
};

}  // namespace QPlugin::Data::Json
