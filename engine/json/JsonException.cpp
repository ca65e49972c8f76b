// The message templates of the model's exceptions.
#include "engine/json/JsonException.h"

namespace QPlugin::Data::Json {

// Builds each message in one string and returns the exception by value, leaving the throw to the
// caller. With op "AsInt", kind Array and name "a" the text is: Try to do AsInt() on Array token!
// (name="a").
JInvalidTypeException JInvalidTypeException::Operation(std::string_view op, JType kind,
                                                       std::string_view name) {
  std::string m = "Try to do ";
  m.append(op).append("() on ").append(JTypeName(kind)).append(" token! (name=\"");
  m.append(name).append("\")");
  return JInvalidTypeException(m);
}

JInvalidTypeException JInvalidTypeException::Cast(std::string_view from, std::string_view to) {
  std::string m = "Can not cast from ";
  m.append(from).append(" to ").append(to).append("!");
  return JInvalidTypeException(m);
}

// Index and count are printed as given, negative ones included, and the name is inserted without
// escaping: -1 and 2 give "Index -1 out of array range! (count=2,...".
JIndexOutOfRangeException JIndexOutOfRangeException::Make(long long index, long long count,
                                                          std::string_view name) {
  std::string m = "Index " + std::to_string(index) +
                  " out of array range! (count=" + std::to_string(count) + ",name=\"";
  m.append(name).append("\")");
  return JIndexOutOfRangeException(m);
}

}  // namespace QPlugin::Data::Json
