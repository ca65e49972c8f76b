// The "Data" table read into records: the "Floor" rows in order, then the "Level" rows, each
// level holding copies of the floors its column 3 names by row position. Parsing checks what
// the game relies on and throws LevelDataError with the row at fault; no partial table is
// kept.
#pragma once

#include <vector>

#include "engine/json/JToken.h"
#include "game/Floor.h"
#include "game/Level.h"

struct LevelTable {
  std::vector<Floor> floorData;
  std::vector<Level> levelData;

  static std::vector<Floor> ParseFloors(const QPlugin::Data::Json::JTokenPtr& root);
  static std::vector<Level> ParseLevels(const QPlugin::Data::Json::JTokenPtr& root,
                                        const std::vector<Floor>& floors);
  static LevelTable Parse(const QPlugin::Data::Json::JTokenPtr& root);
};
