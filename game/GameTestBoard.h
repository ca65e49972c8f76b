// The driver of the game test scene (floors, slot bar and progress bar without the rest of the
// in-game page): starts a level as the level flow does (level data, tiles, floors flown in,
// then the level goes live) and revives as it does (three tiles back, then live again).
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

  void Start() override;
  // False when the level could not be started (logged by the data controller).
  bool StartLevel(int level);
  void Revive();
};
