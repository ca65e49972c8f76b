// The sound device the sound sources of a World play through: the engine's sound service,
// which the program (or a test) hands over at start-up. With none handed over every source
// stays silent, so screens run headless and in tests without a sound device.
#pragma once

namespace engine {
class World;
}
namespace engine::audio {
class SoundService;
}

namespace UI {

class SoundOutput {
 public:
  // Plays the World's sources through `service` (none: silence). The service must outlive
  // its use: hand over none before destroying it.
  static void Use(engine::World& world, engine::audio::SoundService* service);
  static engine::audio::SoundService* Of(engine::World& world);
};

}  // namespace UI
