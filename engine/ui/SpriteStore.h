// Sprites by logical path, loaded once: "UI/Common#panel" is the sprite "panel" of the atlas
// "UI/Common" ("UI/Common.atlas.json"); a path without '#' is the whole picture as a sprite.
// Missing atlases, sprites and pictures are none (the atlas reader logs bad atlas files).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/TextureRegistry.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

class SpriteStore {
 public:
  using ReadText = std::function<std::optional<std::string>(std::string_view path)>;
  SpriteStore(render::TextureRegistry& textures, ReadText readAtlas)
      : textures_(textures), readAtlas_(std::move(readAtlas)) {}

  SpritePtr Load(std::string_view path);
  // The atlas at a logical path (without ".atlas.json"), or none.
  const SpriteAtlas* LoadAtlas(std::string_view path);
  // A whole picture as a sprite.
  SpritePtr FromTexture(std::string_view picturePath);

 private:
  render::TextureRegistry& textures_;
  ReadText readAtlas_;
  std::map<std::string, std::optional<SpriteAtlas>, std::less<>> atlases_;
  std::map<std::string, SpritePtr, std::less<>> pictures_;
};

}  // namespace engine::ui
