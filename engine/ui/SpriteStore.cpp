// Sprite loading by path.
#include "engine/ui/SpriteStore.h"

namespace engine::ui {

// Resolves sprite paths through two caches, one of atlases and one of whole pictures. Load splits
// the path at its first '#' and asks either the atlas or FromTexture. Failures are cached as well,
// as an empty optional or a null sprite, so a missing atlas or picture is tried once and then
// stays none for the life of the store.
const SpriteAtlas* SpriteStore::LoadAtlas(std::string_view path) {
  auto it = atlases_.find(path);
  if (it == atlases_.end()) {
    std::optional<SpriteAtlas> atlas;
    if (readAtlas_)
      if (auto text = readAtlas_(path)) atlas = SpriteAtlas::Parse(*text, path, textures_);
    it = atlases_.emplace(std::string(path), std::move(atlas)).first;
  }
  // Map nodes don't move, so this pointer stays valid when later atlases are added.
  return it->second ? &*it->second : nullptr;
}

SpritePtr SpriteStore::FromTexture(std::string_view picturePath) {
  auto it = pictures_.find(picturePath);
  if (it != pictures_.end()) return it->second;
  SpritePtr sprite;
  render::TextureId id = textures_.Load(picturePath);
  if (id != render::kNoTexture) {
    auto s = std::make_shared<Sprite>();
    auto slash = picturePath.rfind('/');
    s->name =
        std::string(slash == std::string_view::npos ? picturePath : picturePath.substr(slash + 1));
    s->texturePath = std::string(picturePath);
    s->texture = id;
    if (auto size = textures_.SizeOf(id)) s->textureSize = {size->width, size->height};
    s->rect = {0, 0, s->textureSize.x, s->textureSize.y};
    sprite = std::move(s);
  }
  pictures_.emplace(std::string(picturePath), sprite);
  return sprite;
}

SpritePtr SpriteStore::Load(std::string_view path) {
  auto hash = path.find('#');
  if (hash == std::string_view::npos) return FromTexture(path);
  const SpriteAtlas* atlas = LoadAtlas(path.substr(0, hash));
  return atlas ? atlas->GetSprite(path.substr(hash + 1)) : nullptr;
}

}  // namespace engine::ui
