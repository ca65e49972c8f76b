/*
 * Loads the floor and level tables lazily, each behind its own flag, so after a failed level parse
 * the next call tries again without parsing the floors anew.
 */
#include "game/SquareConfig.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/Tools.h"
#include "game/LevelDataError.h"
#include "game/LevelTable.h"

ENGINE_COMPONENT(SquareConfig, "SquareConfig");

SquareConfig* SquareConfig::Instance() {
  if (SquareConfig* s = Ins()) return s;
  engine::World* world = engine::World::Current();
  return world ? world->FindOrCreateSingle<SquareConfig>("null SquareData", "SquareConfig")
               : nullptr;
}

const std::vector<Level>& SquareConfig::LevelData() {
  if (levelsLoaded_) return levelData;
  auto root = Tools::GetLocalJson("Data");
  if (!root) throw LevelDataError("there is no \"Data\" table");
  if (!floorsLoaded_) {
    floorData = LevelTable::ParseFloors(root);
    floorsLoaded_ = true;
  }
  try {
    levelData = LevelTable::ParseLevels(root, floorData);
  } catch (...) {
    // levelData is public, so a failed load must leave it empty for code that reads it directly.
    levelData.clear();
    throw;
  }
  levelsLoaded_ = true;
  return levelData;
}
