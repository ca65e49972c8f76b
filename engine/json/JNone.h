// JNone: the answer for a member or path that does not exist. Its Name is the key or path that
// was looked up; every Opt… gives the default and every As… fails naming it.
#pragma once

#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JNone final : public JToken {
 public:
  JNone() : JToken(JType::None, JForm::None) {}
  explicit JNone(std::string name) : JNone() { SetName(std::move(name)); }

  bool Equals(const JToken& other) const override { return other.Form() == JForm::None; }
  size_t GetHashCode() const override { return 0; }
  std::string ToString() const override { return "null"; }
  JTokenPtr Copy() const override { return MakeToken<JNone>(); }
};

}  // namespace QPlugin::Data::Json
