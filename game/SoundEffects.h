// The sound-effect route of the game core: effects by logical path ("Audio/eliminate").
// The game core cannot reach the screens' audio manager, so it declares the Player interface;
// the audio manager's effect player plugs itself in while it exists, which makes its on/off
// switch silence the core's effects too. Without a player, an engine sound service given to
// Use() plays them directly (developer scenes and core tests); with neither, effects are
// skipped silently.
#pragma once

#include <string_view>

namespace engine::audio {
class SoundService;
}

class SoundEffects {
 public:
  // What plays the game's effects by path.
  class Player {
   public:
    virtual ~Player() = default;
    virtual void PlayEffect(std::string_view path) = 0;
  };

  // The player that takes every effect (none: back to the sound service, if any).
  static void SetPlayer(Player* player);
  static Player* CurrentPlayer();
  // The sound service used while no player is plugged in.
  static void Use(engine::audio::SoundService* service);
  static void Play(std::string_view path);
};
