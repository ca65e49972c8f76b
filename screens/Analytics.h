// Analytics events of the screens: every event goes to the Android side's event reporting
// (the native module of the client host); without a started host it is only logged.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace UI {

struct Analytics {
  using Params = std::vector<std::pair<std::string, std::string>>;
  static void Event(const std::string& name, const Params& params);
};

}  // namespace UI
