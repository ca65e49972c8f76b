// Application-wide switches game code sets and the window loop reads each frame (the frame
// rate to pace to, whether to keep the screen awake, the quit request), the pause and focus
// state the World keeps, and what the device reports (network reachability).
#pragma once

#include "engine/core/NetworkReachability.h"

namespace engine {

struct Application {
  int targetFrameRate = -1;    // frames a second the window loop keeps to; -1: 60
  bool neverSleep = false;     // keep the screen from dimming (the screen saver is off)
  bool quitRequested = false;  // set by World::Quit; the main loop ends
  int exitCode = 0;            // what the program ends with once it quits (0: all went well)
  bool paused = false;
  bool focused = true;
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

enum class AppEvent { Pause, Focus, Quit };

}  // namespace engine
