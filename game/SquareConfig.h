// The level table as a single-instance component: the "Floor" and "Level" rows of "Data",
// loaded on first access and kept for the life of its object (kept across scene loads).
#pragma once

#include <vector>

#include "foundation/common/Singleton.h"
#include "game/Floor.h"
#include "game/Level.h"

class SquareConfig : public Singleton<SquareConfig> {
 public:
  // The instance in the scene, else a new persistent one (logged "null SquareData").
  static SquareConfig* Instance();

  // The levels, loading the table on first use (the floors only once). A malformed table
  // throws LevelDataError and nothing is kept.
  const std::vector<Level>& LevelData();

  std::vector<Floor> floorData;
  std::vector<Level> levelData;

 private:
  bool floorsLoaded_ = false;
  bool levelsLoaded_ = false;
};
