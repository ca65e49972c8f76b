// JString: a text value (UTF-8). The As…/Get… families read it only as text; the Opt… readers
// also parse it as a bool or number (def when it doesn't parse). A JString may hold no text at
// all (made from an absent text at the value level); it is then written as null.
#pragma once

#include "engine/json/JValue.h"

namespace QPlugin::Data::Json {

class JString final : public JValue {
 public:
  explicit JString(std::string v) : JValue(JType::String, JForm::String), value(std::move(v)) {}
  explicit JString(std::string_view v) : JString(std::string(v)) {}
  explicit JString(const char* v) : JValue(JType::String, JForm::String) {
    if (v) {
      value = v;
    } else {
      hasValue = false;
    }
  }
  explicit JString(std::optional<std::string> v) : JValue(JType::String, JForm::String) {
    if (v) {
      value = std::move(*v);
    } else {
      hasValue = false;
    }
  }

  JPlainValue Value() const override;
  // A JString without text answers the empty text here and std::nullopt from GetString.
  std::string AsString() const override { return value; }
  std::optional<std::string> GetString() const override;
  std::optional<std::string> OptStringValue() const override { return GetString(); }
  bool OptBool(bool def) const override;
  int32_t OptInt(int32_t def) const override;
  int64_t OptLong(int64_t def) const override;
  float OptFloat(float def) const override;
  double OptDouble(double def) const override;

  bool Equals(const JToken& other) const override;
  size_t GetHashCode() const override;
  std::string ToString() const override { return value; }
  JTokenPtr Copy() const override;

  std::string value;
  bool hasValue = true;
};

}  // namespace QPlugin::Data::Json
