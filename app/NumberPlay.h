// Plays the developer scene of the number-pair puzzle ("Scenes/NumberTest") in the
// executable's World: the tween engine in the frame, the game's sounds through the app's
// sound service, the scene loaded with the level to start. The scene's root starts the
// services and the board; the level-end dialogs stay open when the level ends.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/WorldTweens.h"

namespace engine {
class World;
namespace audio {
class SoundService;
}
}  // namespace engine

namespace Game {
class NumberTestRoot;
}

namespace app {

class NumberPlay {
 public:
  // Null (logged) when the scene can't be loaded or has no root.
  static std::unique_ptr<NumberPlay> Start(engine::World& world, engine::audio::SoundService* sound,
                                           int level);
  ~NumberPlay();
  NumberPlay(const NumberPlay&) = delete;
  NumberPlay& operator=(const NumberPlay&) = delete;

  // Logs where the play stands (the level, the cells left, the seconds on the clock).
  void LogSummary() const;

 private:
  NumberPlay(engine::World& world, engine::audio::SoundService* sound);

  engine::World& world_;
  engine::WorldTweens tweens_;
  engine::Ref<Game::NumberTestRoot> root_;
};

}  // namespace app
