// What the executable adds around the game's "Menu" scene: the tween engine in the frame, the
// scene's sound sources through the app's sound service, and at the end the services saved
// and the pools of this World emptied. The scene's own root (UI::ModMenu) does the start-up.
#pragma once

#include <string_view>

#include "engine/tween/WorldTweens.h"

namespace engine {
class World;
namespace audio {
class SoundService;
}
}  // namespace engine

namespace app {

inline constexpr const char* kMenuScene = "Scenes/Menu";
inline constexpr const char* kTestPageScene = "TestPage";
// Developer scenes (the components of devtools/) live under this folder of Scenes/.
inline constexpr std::string_view kDeveloperScenes = "Scenes/Dev/";
inline bool IsDeveloperScene(std::string_view scene) {
  return scene.starts_with(kDeveloperScenes);
}

class MenuPlay {
 public:
  MenuPlay(engine::World& world, engine::audio::SoundService* sound);
  ~MenuPlay();
  MenuPlay(const MenuPlay&) = delete;
  MenuPlay& operator=(const MenuPlay&) = delete;

  // Logs the player's level, stars and coins.
  void LogSummary() const;

 private:
  engine::World& world_;
  engine::WorldTweens tweens_;
};

}  // namespace app
