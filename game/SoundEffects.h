// The sound-effect player the game core plays through, by logical path ("Audio/eliminate").
// The engine's sound service is plugged in at start-up (and by tests); with none, effects are
// skipped silently.
#pragma once

#include <string_view>

namespace engine::audio {
class SoundService;
}

class SoundEffects {
 public:
  static void Use(engine::audio::SoundService* service);
  static void Play(std::string_view path);
};
