// Atlas: a data asset of named sprites (parallel arrays Sprites / SpriteNames) with a lookup
// map built when it is loaded (or on the first lookup). A missing sprite is logged ("null
// sprite for <name>") and left out; of two sprites of one name the first wins. Made from an
// atlas resource (".atlas.json") with FromAsset, its picture coming through the texture
// registry.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Sprite.h"

class Atlas {
 public:
  std::string SpriteAtlas;  // the packed atlas the sprites came from (not read at run time)
  std::optional<std::vector<engine::ui::SpritePtr>> Sprites;
  std::vector<std::string> SpriteNames;
  std::optional<std::map<std::string, engine::ui::SpritePtr, std::less<>>> Dics;

  // The atlas of an ".atlas.json" resource, loaded (map built); none (logged) for bad content.
  static std::optional<Atlas> FromAsset(const engine::Asset& asset,
                                        engine::render::TextureRegistry& textures);

  // Called once the asset is loaded: builds the map when there are sprites.
  void OnLoaded();
  // The sprite of that name, or none; without a sprite array it logs an error and gives none.
  engine::ui::SpritePtr GetSprite(std::string_view spriteName);

 private:
  void BuildMap();
};
