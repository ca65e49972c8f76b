// A loaded scene: a name and the root objects that belong to it. The scene named
// "KeepAcrossLoads" holds the objects kept across scene loads.
#pragma once

#include <string>

namespace engine {

struct Scene {
  int id = 0;
  std::string name;
  bool isLoaded = true;
  bool operator==(const Scene& o) const { return id == o.id; }
};

inline constexpr const char* kKeepAcrossLoadsSceneName = "KeepAcrossLoads";

}  // namespace engine
