// A game-side object that implements an interface of the Android runtime: the other side calls
// its methods by name (callbacks, events). Subclasses answer the methods they implement.
#pragma once

#include <string>
#include <string_view>

#include "client/bridge/JavaObject.h"

namespace GameClient::Bridge {

class JavaProxy : public JavaObject {
 public:
  explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  std::string ClassName() const override { return interfaceName_; }
  const std::string& InterfaceName() const { return interfaceName_; }

 private:
  std::string interfaceName_;
};

}  // namespace GameClient::Bridge
