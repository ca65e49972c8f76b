// The plugged-in screen fade.
#include "ui/tween/ScreenFade.h"

#include <utility>

#include "engine/core/World.h"

namespace UI {

namespace {

// Built on first use, so Use() works at any point of start-up; an empty function means no fader.
ScreenFade::Fader& Current() {
  static ScreenFade::Fader fader;
  return fader;
}

}  // namespace

void ScreenFade::Use(Fader fader) {
  Current() = std::move(fader);
}

bool ScreenFade::FadeIn(float duration) {
  if (!Current()) return false;
  const engine::World* world = engine::World::Current();
  // Without a current world nothing counts as paused, and the fade is asked on game time.
  const bool paused = world != nullptr && world->time().timeScale == 0;
  Current()(duration, paused);
  return true;
}

}  // namespace UI
