// GetOrAddComponent on an object, and the arrival test of a navigation agent.
#pragma once

#include "engine/core/Object.h"

class GameObjectExtension {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::Object& g) {
    return g.GetOrAddComponent<T>();
  }
};

// What the arrival test reads of a navigation agent (the engine has no path finding; callers
// that move objects along paths fill it in).
struct NavAgentState {
  float remainingDistance = 0;
  float stoppingDistance = 0;
};

class NavmeshAgentExtension {
 public:
  // Within half a unit beyond the stopping distance.
  static bool IsArrive(const NavAgentState& agent) {
    return agent.remainingDistance <= agent.stoppingDistance + 0.5f;
  }
};
