// An object and a class of the Android runtime, reached by method name with positional
// arguments. A method the other side doesn't have throws JavaError.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "client/bridge/JavaValue.h"

namespace GameClient::Bridge {

class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual std::string ClassName() const = 0;
  virtual JavaValue Call(std::string_view method, const JavaArgs& args) = 0;
};

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  virtual std::string Name() const = 0;
  virtual JavaValue CallStatic(std::string_view method, const JavaArgs& args) = 0;
};
using JavaClassPtr = std::shared_ptr<JavaClass>;

}  // namespace GameClient::Bridge
