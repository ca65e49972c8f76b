// The "Levels" table parsed: the block sets by key ("Floor" rows) and the levels by number
// ("Level" rows). A malformed row (a missing position, text that is not an integer, a group
// without ",") or a repeated key or level number throws std::runtime_error (or the JSON
// model's error) naming the row; no partial table is kept.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/json/JToken.h"
#include "game/FloorData.h"
#include "game/LevelData.h"

namespace Game {

class LevelLoader {
 public:
  LevelLoader() = default;
  explicit LevelLoader(const QPlugin::Data::Json::JTokenPtr& table);

  std::map<int, FloorData> FloorBlocks;
  std::map<int, LevelData> LevelDatas;

  // "(1,2)(3,4)" → (1, 2), (3, 4): every "(" dropped, split at ")", the piece after the last
  // ")" dropped, each piece split at ",". A text not ending in ")" loses its last group.
  static std::vector<engine::Vector2> ParseBlocks(std::string_view text);
  // A whole decimal integer, spaces around it allowed; anything else throws.
  static int ParseInt(std::string_view text);
};

}  // namespace Game
