// AtlasPro: the same kind of sprite set as Atlas, whose map is rebuilt every time the asset has
// been loaded; without a sprite array the load fails with a logged error and the map stays
// empty.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

class AtlasPro {
 public:
  std::vector<std::string> spriteAtlas;  // not read at run time
  std::optional<std::vector<engine::ui::SpritePtr>> sprites;
  std::vector<std::string> spriteNames;
  std::map<std::string, engine::ui::SpritePtr, std::less<>> dict;

  // Rebuilds `dict`; false (logged) without a sprite array.
  bool OnAfterDeserialize();
  engine::ui::SpritePtr GetSprite(std::string_view spriteName) const;
};
