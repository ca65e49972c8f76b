// Plays a game scene in the executable's World instead of the test page: the tween engine in
// the frame, the game's sound effects through the app's sound service, the scene loaded and
// its board's level started the way the level flow does. Until the level-end dialogs exist,
// a cleared level moves on to the next one and a full bar starts the level again, after a
// short pause, so a player in the window can keep playing. Taps reach the tiles through the
// UI system's own input routing; this class adds no input handling.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/WorldTweens.h"
#include "game/GameTestBoard.h"

namespace engine {
class World;
namespace audio {
class SoundService;
}
}  // namespace engine

namespace app {

class ScenePlay {
 public:
  // Needs the UI system installed. Null (logged) when the scene can't be loaded, has no
  // board, or the level can't start. `sound` may be null (effects skipped).
  static std::unique_ptr<ScenePlay> Start(engine::World& world, engine::audio::SoundService* sound,
                                          const std::string& scene, int level);
  ~ScenePlay();
  ScenePlay(const ScenePlay&) = delete;
  ScenePlay& operator=(const ScenePlay&) = delete;

  int level() const { return level_; }
  // Starts the current level again from its first frame (the floors fly in anew).
  bool RestartLevel() { return StartLevel(level_); }
  bool live() const;
  // Tiles still to clear on the board, and tiles waiting in the slot bar.
  int tilesOnBoard() const;
  int tilesInBar() const;
  // Logs where the play stands (the level, the board and bar counts).
  void LogSummary() const;

 private:
  ScenePlay(engine::World& world, engine::audio::SoundService* sound);
  bool StartLevel(int level);
  void Watch();

  engine::World& world_;
  engine::WorldTweens tweens_;
  engine::Ref<GameTestBoard> board_;
  int level_ = 0;
  bool announcedLive_ = false;
  int failsSeen_ = 0;
  // Game time at which the next level (or the same one again) starts; negative: none due.
  double nextStartAt_ = -1;
  int nextLevel_ = 0;
  engine::Subscription watchHook_;
};

}  // namespace app
