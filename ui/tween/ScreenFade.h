// How show effects fade the whole screen in from black without knowing the black layer: the
// layer plugs its fade in at start-up. A fade asked for while the game's time scale is 0 is
// asked on real time, since a fade on paused game time would never end and would leave the
// screen black.
#pragma once

#include <functional>

namespace UI {

class ScreenFade {
 public:
  // Fades the screen in from fully black over `duration` seconds, on real time when asked.
  using Fader = std::function<void(float duration, bool realTime)>;
  static void Use(Fader fader);
  // Fades in through the plugged-in fader; false (nothing happens) when there is none.
  static bool FadeIn(float duration);
};

}  // namespace UI
