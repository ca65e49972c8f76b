// Display names of the token kinds.
#include "engine/json/JType.h"

namespace QPlugin::Data::Json {

// Answers views of string literals, so a result stays valid for the whole run; a value outside the
// enumerators, possible after a cast, gives "Unknown".
std::string_view JTypeName(JType type) {
  switch (type) {
    case JType::None:
      return "None";
    case JType::Null:
      return "Null";
    case JType::Bool:
      return "Bool";
    case JType::Number:
      return "Number";
    case JType::String:
      return "String";
    case JType::Object:
      return "Object";
    case JType::Array:
      return "Array";
  }
  return "Unknown";
}

}  // namespace QPlugin::Data::Json
