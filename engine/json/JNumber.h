// JNumber<T>: the shared body of the four number tokens (JInt, JLong, JFloat, JDouble). Every
// number reads as every number type, converted (see NumberConvert.h); it is equal only to a
// token of the same class holding an equal value.
#pragma once

#include "engine/json/JValue.h"
#include "engine/json/NumberConvert.h"
#include "engine/json/NumberText.h"

namespace QPlugin::Data::Json {

template <class T, JForm F>
class JNumber : public JValue {
 public:
  JPlainValue Value() const override { return value; }

  int32_t AsInt() const override { return NumberConvert::ToInt(value); }
  int64_t AsLong() const override { return NumberConvert::ToLong(value); }
  float AsFloat() const override { return static_cast<float>(value); }
  double AsDouble() const override { return static_cast<double>(value); }
  std::optional<int32_t> GetInt() const override { return AsInt(); }
  std::optional<int64_t> GetLong() const override { return AsLong(); }
  std::optional<float> GetFloat() const override { return AsFloat(); }
  std::optional<double> GetDouble() const override { return AsDouble(); }
  int32_t OptInt(int32_t) const override { return AsInt(); }
  int64_t OptLong(int64_t) const override { return AsLong(); }
  float OptFloat(float) const override { return AsFloat(); }
  double OptDouble(double) const override { return AsDouble(); }
  std::optional<std::string> OptStringValue() const override { return ToString(); }

  bool Equals(const JToken& other) const override {
    if (other.Form() != F) return false;
    return NumberConvert::SameValue(value, static_cast<const JNumber&>(other).value);
  }
  size_t GetHashCode() const override { return NumberConvert::Hash(value); }
  std::string ToString() const override { return NumberText::General(value); }

  T value;

 protected:
  explicit JNumber(T v) : JValue(JType::Number, F), value(v) {}
};

}  // namespace QPlugin::Data::Json
