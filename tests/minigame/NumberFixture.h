// The number-pair puzzle's developer scene headless: a World with the UI model, tweens, the
// resource chain of the languages and the desktop device, and "Scenes/NumberTest" at a given
// level (the help already seen, so no dialog covers the board), its sounds captured. Taps go
// through the same hit test as a player's. Another "Levels" table may be given for levels built for
// a test.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/desktop/DesktopDevice.h"
#include "engine/audio/CapturingAudioBackend.h"
#include "engine/audio/SoundService.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "minigame/Board.h"
#include "minigame/NCell.h"
#include "tests/game/ResourceOverlay.h"

namespace minigametest {

class NumberGame {
 public:
  struct Options {
    int level = 1;
    uint64_t seed = 7;
    std::optional<std::string> levelsTable;  // replaces resources/Levels.json
    bool draw = false;                       // through the SDL software renderer, for Shot
    bool helpSeen = true;
    int width = 1080;
    int height = 1920;
  };
  // The options of a shipped level (a table given: of that table's level).
  static Options At(int level, uint64_t seed, std::optional<std::string> table = std::nullopt) {
    Options o;
    o.level = level;
    o.seed = seed;
    o.levelsTable = std::move(table);
    return o;
  }
  explicit NumberGame(Options options);
  ~NumberGame();

  engine::testing::World& world() { return *world_; }
  Game::Board& board() { return *Game::Board::Ins(); }
  // Steps until the board takes taps (true) or `capSeconds` passed.
  bool UntilPlaying(double capSeconds = 10);
  // Taps a cell through the hit test; false when the tap would not reach it.
  bool Tap(Game::NCell* cell);
  // The live cells, floor by floor; the free ones.
  std::vector<Game::NCell*> Cells();
  std::vector<Game::NCell*> FreeCells();
  // The cell at (floor, row, column), or none.
  Game::NCell* At(int floor, int row, int column);
  // Gives the cells these numbers (in Cells() order) and the board the same number list.
  void SetNumbers(const std::vector<int>& numbers);
  // Taps the first matching free pair, or shuffles when there is none; false when neither
  // could be done.
  bool PlayOnePair();
  bool Shot(const std::string& file);
  // The sound files the game played, in order ("clear.wav"...).
  std::vector<std::string> Sounds() const { return sound_.Effects(); }

 private:
  std::unique_ptr<gametest::ResourceOverlay> overlay_;
  std::unique_ptr<engine::testing::World> world_;
  std::unique_ptr<GameClient::DesktopDevice> device_;
  std::unique_ptr<engine::WorldTweens> tweens_;
  engine::audio::CapturingAudioBackend sound_;
  std::unique_ptr<engine::audio::SoundService> soundService_;
  engine::render::NullTextureRegistry textures_;
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace minigametest
