// The exceptions of the JSON document model: JsonException is the base (syntax errors of the
// reader, refusals of the writer); JInvalidTypeException marks an operation the token's kind
// does not support or a value that cannot become a token; JIndexOutOfRangeException an array
// index outside the array.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JType.h"

namespace QPlugin::Data::Json {

class JsonException : public std::runtime_error {
 public:
  explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

class JInvalidTypeException : public JsonException {
 public:
  explicit JInvalidTypeException(const std::string& message) : JsonException(message) {}

  // "Try to do {op}() on {kind} token! (name="{name}")"
  static JInvalidTypeException Operation(std::string_view op, JType kind, std::string_view name);
  // "Can not cast from {from} to {to}!"
  static JInvalidTypeException Cast(std::string_view from, std::string_view to);
};

class JIndexOutOfRangeException : public JsonException {
 public:
  explicit JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}

  // "Index {index} out of array range! (count={count},name="{name}")"
  static JIndexOutOfRangeException Make(long long index, long long count, std::string_view name);
};

}  // namespace QPlugin::Data::Json
