// The "Levels" table: the number-pair puzzle's levels and block sets, whose level rows also
// set the main game's level count (TotalLevel). Loaded once when the service registry makes
// the service; read-only afterwards.
#pragma once

#include <memory>
#include <string>

#include "engine/json/JToken.h"
#include "game/FloorData.h"
#include "game/LevelData.h"
#include "game/LevelLoader.h"

namespace UI {

class LevelsService {
 public:
  // Reads "Levels" (a downloaded replacement first); a missing or malformed table leaves
  // TotalLevel at 0 and no levels (logged).
  void Load();
  // Parses a table; a malformed one throws std::runtime_error (or the JSON model's error)
  // and keeps what was loaded before.
  void LoadFrom(const QPlugin::Data::Json::JTokenPtr& table);

  // The level with that number; a missing one throws std::out_of_range naming it.
  const Game::LevelData& GetLevelData(int level) const;
  // The block set with that key; none (logged " floor not exist ") when there is no such key.
  const Game::FloorData* GetFloorBlocks(int floor) const;

  int TotalLevel = 0;

 private:
  std::shared_ptr<const Game::LevelLoader> _levelLoader;
};

}  // namespace UI
