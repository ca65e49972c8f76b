// The kinds of JSON tokens, stored as a 32-bit integer, and their display names.
#pragma once

#include <cstdint>
#include <string_view>

namespace QPlugin::Data::Json {

enum class JType : int32_t {
  None = 0,
  Null = 1,
  Bool = 2,
  Number = 3,
  String = 4,
  Object = 5,
  Array = 6,
};

// "None", "Null", "Bool", ... as used in the error messages.
std::string_view JTypeName(JType type);

}  // namespace QPlugin::Data::Json
