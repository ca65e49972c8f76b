// An ordered set of named sprites cut from one picture, read from "<name>.atlas.json":
//   {"texture": "<png file next to it>", "sprites": [{"name": ..., "rect": [x, y, w, h]}, ...]}
// Rects are pixels from the picture's top-left corner. Order is kept (callers index it); the
// first sprite of a name wins a lookup. Bad content is refused with a logged error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextureRegistry.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  SpriteAtlas(std::string name, std::vector<SpritePtr> sprites)
      : name_(std::move(name)), sprites_(std::move(sprites)) {}

  // Reads the atlas text found at logical path `atlasPath` ("Atlas/SquareSprite_0"); its
  // picture is loaded through `textures` from the same folder. None (logged) for bad content.
  static std::optional<SpriteAtlas> Parse(std::string_view text, std::string_view atlasPath,
                                          render::TextureRegistry& textures);

  const std::string& name() const { return name_; }
  const std::vector<SpritePtr>& sprites() const { return sprites_; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // The first sprite named `spriteName`, or none.
  SpritePtr GetSprite(std::string_view spriteName) const;
  std::vector<std::string> SpriteNames() const;

 private:
  std::string name_;
  std::vector<SpritePtr> sprites_;
};

}  // namespace engine::ui
