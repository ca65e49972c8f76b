// The out-of-line parts of JBool and JString (the number tokens are all in JNumber.h).
#include <functional>

#include "engine/json/JBool.h"
#include "engine/json/JString.h"
#include "engine/json/NumberText.h"

namespace QPlugin::Data::Json {

// Compares bool tokens and implements the text token, whose flag tells absent text from empty
// text. Both Equals methods check the other token's Form before the static_cast, which would be
// invalid on another class. The Opt… readers pass present text to NumberText and fall back to def
// when the text is absent or does not parse.
bool JBool::Equals(const JToken& other) const {
  return other.Form() == JForm::Bool && static_cast<const JBool&>(other).value == value;
}

JPlainValue JString::Value() const {
  if (!hasValue) return {};
  return value;
}

std::optional<std::string> JString::GetString() const {
  if (!hasValue) return std::nullopt;
  return value;
}

bool JString::OptBool(bool def) const {
  if (!hasValue) return def;
  return NumberText::ParseBool(value).value_or(def);
}
int32_t JString::OptInt(int32_t def) const {
  if (!hasValue) return def;
  return NumberText::ParseInt(value).value_or(def);
}
int64_t JString::OptLong(int64_t def) const {
  if (!hasValue) return def;
  return NumberText::ParseLong(value).value_or(def);
}
float JString::OptFloat(float def) const {
  if (!hasValue) return def;
  return NumberText::ParseFloat(value).value_or(def);
}
double JString::OptDouble(double def) const {
  if (!hasValue) return def;
  return NumberText::ParseDouble(value).value_or(def);
}

bool JString::Equals(const JToken& other) const {
  if (other.Form() != JForm::String) return false;
  const auto& o = static_cast<const JString&>(other);
  if (hasValue != o.hasValue) return false;
  // Two tokens without text are equal; absent against empty text already failed on the flags.
  return !hasValue || value == o.value;
}

size_t JString::GetHashCode() const {
  // Must agree with Equals: tokens without text are equal, so they share the hash 0.
  return hasValue ? std::hash<std::string>{}(value) : 0;
}

JTokenPtr JString::Copy() const {
  // Passes an empty optional instead of value, so absent text is not copied as an empty string.
  if (!hasValue) return MakeToken<JString>(std::optional<std::string>());
  return MakeToken<JString>(value);
}

}  // namespace QPlugin::Data::Json
