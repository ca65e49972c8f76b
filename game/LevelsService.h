// The level count of the main game, read from the "Levels" table (the number-pair puzzle's
// level table, whose rows match the main game's levels one to one). Only what the game core
// needs now: parsing the rows and TotalLevel; the puzzle's lookups come with the puzzle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/JToken.h"

namespace UI {

class LevelsService {
 public:
  // Reads "Levels"; a missing or malformed table leaves TotalLevel at 0 (logged).
  void Load();
  // Parses a table; a malformed one throws std::runtime_error (or the JSON model's error).
  void LoadFrom(const QPlugin::Data::Json::JTokenPtr& table);
  int TotalLevel = 0;
};

}  // namespace UI
