// The headless play harness: a test World with the UI model, tweens, a settings store in a
// temporary folder and a capturing sound sink, the game test scene loaded, and a view of the
// board as a player sees it (free tiles, their kinds, the bar). Taps go through the same hit
// test as a player's.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/CapturingAudioBackend.h"
#include "engine/audio/SoundService.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/UISystem.h"

class DataController;
class GameTestBoard;
class SquareCell;
class StoreCellController;

namespace gametest {

class Harness {
 public:
  // `resourcesDir`: the built-in resources (empty: the repository's).
  explicit Harness(uint64_t seed = 7, const std::string& resourcesDir = {});
  ~Harness();

  engine::testing::World& world() { return *world_; }
  DataController& Data();
  GameTestBoard& Board() { return *board_; }
  StoreCellController& Bar();

  // Starts `level` and steps until it is live; false when it did not go live.
  bool Start(int level);

  // Every tile on the board (active, in the cell map), and the free ones.
  std::vector<SquareCell*> BoardTiles();
  std::vector<SquareCell*> FreeTiles();
  // The kind of a tile: its picture's position in the current skin (-1 without picture).
  int Kind(const SquareCell* cell);
  std::vector<int> BarKinds();
  // Taps the tile at its hit area's screen point, through the hit test; false when the hit
  // test does not find the tile there.
  bool Tap(SquareCell* cell);
  // Runs until nothing finite is pending.
  void Settle();
  // Each kind's count on the board plus the bar is a multiple of 3, every tile's look is the
  // cover rule's, the level's flags match the tiles on the board, and no cell holds two tiles.
  // Empty when all hold; else what failed.
  std::string CheckInvariants();

  engine::audio::CapturingAudioBackend& sound() { return backend_; }
  int LogCount(std::string_view fragment);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::testing::World> world_;
  std::unique_ptr<engine::WorldTweens> tweens_;
  engine::render::NullTextureRegistry textures_;
  std::unique_ptr<engine::SettingsStore> store_;
  engine::audio::CapturingAudioBackend backend_;
  std::unique_ptr<engine::audio::SoundService> soundService_;
  GameTestBoard* board_ = nullptr;
};

}  // namespace gametest
