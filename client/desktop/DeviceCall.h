// One call the game made to the desktop device: on which class or object, which method, and
// the arguments in readable form (texts as they are, objects by their content).
#pragma once

#include <string>
#include <vector>

namespace GameClient {

struct DeviceCall {
  std::string target;  // a class name, or "bridge" for the bridge object
  std::string method;
  std::vector<std::string> args;
};

}  // namespace GameClient
