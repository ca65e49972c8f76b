// The whole game headless, as the executable starts it: a World with the UI model, tweens,
// the resource chain of the languages, the desktop device, and the "Menu" scene, whose root
// starts the client host, the services and the main board. Taps go through the same hit test
// as a player's; a bot reads the board (free tiles and their kinds) to play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/desktop/DesktopDevice.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"

class DataController;
class SquareCell;

namespace screenstest {

class Game {
 public:
  struct Options {
    std::string dataDir;  // empty: a fresh temporary folder
    uint64_t seed = 7;
    std::string lang;  // saved as the player's language before start-up (empty: none)
    // Draws through the SDL software renderer (headless) so that Shot can write pictures.
    bool draw = false;
    // Saved as signed in today before start-up, so that the main board opens without the
    // daily sign-in dialog over it.
    bool signedToday = true;
  };
  explicit Game(Options options);
  explicit Game(std::string dataDir = {}, uint64_t seed = 7)
      : Game(Options{.dataDir = std::move(dataDir),
                     .seed = seed,
                     .lang = {},
                     .draw = false,
                     .signedToday = true}) {}
  ~Game();

  engine::testing::World& world() { return *world_; }
  GameClient::DesktopDevice& device() { return *device_; }
  DataController& Data();

  // Steps until the main board is open and live (no page above it).
  bool ReachMainBoard();
  // Taps the object at `path` below the open instance holding component T (the first found).
  template <typename T>
  bool TapIn(const std::string& path);
  bool TapObject(engine::Object* o);
  // Steps until the level is live (true) or `capSeconds` passed.
  bool UntilLive(double capSeconds = 10);
  // Writes the last drawn frame as PNG (needs Options::draw); false when it could not.
  bool Shot(const std::string& file);

  // ---- the bot
  std::vector<SquareCell*> FreeTiles();
  int Kind(const SquareCell* cell);
  std::vector<int> BarKinds();
  // The tile an open lesson points at (none without one).
  SquareCell* Guided();
  // Finish a kind already in the bar, else the kind with most free tiles.
  SquareCell* Greedy();
  // Prefer kinds absent from the bar (so the bar fills up).
  SquareCell* Avoiding();
  // Taps tiles chosen by `choose` (a lesson's tile first) while the level is live, until a dialog
  // opens or the level stops for good; false when a tap missed.
  bool Play(SquareCell* (Game::*choose)(), int maxTaps = 400);

 private:
  std::unique_ptr<engine::testing::World> world_;
  std::unique_ptr<GameClient::DesktopDevice> device_;
  std::unique_ptr<engine::WorldTweens> tweens_;
  engine::render::NullTextureRegistry textures_;
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

// Options for a game on `dataDir` (empty: a fresh folder), signed in today or not.
inline Game::Options Options(std::string dataDir, bool signedToday) {
  Game::Options o;
  o.dataDir = std::move(dataDir);
  o.signedToday = signedToday;
  return o;
}

template <typename T>
bool Game::TapIn(const std::string& path) {
  T* owner = world_->FindObjectOfType<T>();
  if (!owner) return false;
  engine::Object* o = path.empty() ? &owner->object() : owner->object().Find(path);
  return o && TapObject(o);
}

}  // namespace screenstest
