// The driver of the game test scene (floors, slot bar and progress bar without the rest of the
// in-game page): starts a level as the level flow does (level data, tiles, floors flown in,
// then the level goes live) and revives as it does (three tiles back, then live again).
// Back (Escape, the TV remote's and phone's back key) on the board, when nothing above it
// used the press, leaves the game as the device's back key does on the bottom page: it asks
// the application to quit. It takes Back through the UI system's key receivers at the
// bottom order, so a dialog above that uses the press keeps it from the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FloorController;
class StoreCellController;

class GameTestBoard : public engine::Component {
 public:
  engine::Ref<FloorController> floorController;
  engine::Ref<StoreCellController> storeCellController;
  // The level started when the scene starts (0: none; call StartLevel).
  int level = 0;

  // The board is the bottom page: every dialog's order is above it.
  static constexpr int kKeyOrder = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // False when the level could not be started (logged by the data controller).
  bool StartLevel(int level);
  void Revive();

 private:
  int backReceiver_ = 0;
};
