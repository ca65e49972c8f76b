// Application-wide switches the game sets (target frame rate, keep-awake, quit request) and
// what the device reports (network reachability). The window loop reads the switches; on the
// desktop they are just recorded.
#pragma once

#include "engine/core/NetworkReachability.h"

namespace engine {

struct Application {
  int targetFrameRate = -1;    // -1: the platform default
  bool neverSleep = false;     // keep the screen from dimming
  bool quitRequested = false;  // set by World::Quit; the main loop ends
  bool paused = false;
  bool focused = true;
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

enum class AppEvent { Pause, Focus, Quit };

}  // namespace engine
