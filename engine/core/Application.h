// Application-wide switches the Parts set: target frame rate, keep-awake, quit request.
// The window loop reads them; on the desktop they are just recorded.
#pragma once

namespace engine {

struct Application {
  int targetFrameRate = -1;    // -1: the platform default
  bool neverSleep = false;     // keep the screen from dimming
  bool quitRequested = false;  // set by World::Quit; the main loop ends
  bool paused = false;
  bool focused = true;
};

enum class AppEvent { Pause, Focus, Quit };

}  // namespace engine
