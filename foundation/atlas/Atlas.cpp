// Atlas and AtlasPro maps, and reading an atlas resource.
#include "foundation/atlas/Atlas.h"

#include "engine/base/Log.h"
#include "engine/ui/SpriteAtlas.h"
#include "foundation/atlas/AtlasPro.h"

namespace {

// Shared by both kinds: null sprites logged and left out, the first sprite of a name kept.
void FillMap(const std::vector<engine::ui::SpritePtr>& sprites,
             const std::vector<std::string>& names,
             std::map<std::string, engine::ui::SpritePtr, std::less<>>& map) {
  map.clear();
  // With lists of unequal length only the common front part is paired: 5 sprites and 3 names give
  // at most 3 entries.
  const size_t n = std::min(sprites.size(), names.size());
  if (sprites.size() != names.size())
    engine::LogError("[Atlas] " + std::to_string(sprites.size()) + " sprites for " +
                     std::to_string(names.size()) + " names; the extra ones are left out");
  for (size_t i = 0; i < n; ++i) {
    // A null sprite does not claim its name, so a later entry of the same name that has a sprite
    // still gets in.
    if (!sprites[i]) {
      engine::LogError("null sprite for " + names[i]);
      continue;
    }
    // try_emplace leaves an existing entry alone, which is what makes the first sprite of a name
    // win.
    map.try_emplace(names[i], sprites[i]);
  }
}

}  // namespace

std::optional<Atlas> Atlas::FromAsset(const engine::Asset& asset,
                                      engine::render::TextureRegistry& textures) {
  std::optional<engine::ui::SpriteAtlas> parsed =
      engine::ui::SpriteAtlas::Parse(asset.Text(), asset.Name(), textures);
  if (!parsed) return std::nullopt;
  Atlas atlas;
  atlas.SpriteAtlas = asset.Name();
  atlas.Sprites = parsed->sprites();
  atlas.SpriteNames = parsed->SpriteNames();
  // Must come after Sprites and SpriteNames are filled, since the map is built from them.
  atlas.OnLoaded();
  return atlas;
}

void Atlas::OnLoaded() {
  if (Sprites) BuildMap();
}

void Atlas::BuildMap() {
  // Starts from a fresh map, so a second call drops what an earlier one held.
  Dics.emplace();
  FillMap(*Sprites, SpriteNames, *Dics);
}

engine::ui::SpritePtr Atlas::GetSprite(std::string_view spriteName) {
  // Covers an atlas whose Sprites were set without OnLoaded. Once the map exists it is used as it
  // is: later changes to Sprites or SpriteNames show only after OnLoaded runs again.
  if (!Dics) {
    if (!Sprites) {
      engine::LogError("[Atlas] " + SpriteAtlas + " has no sprites to look \"" +
                       std::string(spriteName) + "\" up in");
      return nullptr;
    }
    BuildMap();
  }
  // An unknown name gives null without a log line, unlike an atlas with no sprite array.
  auto it = Dics->find(spriteName);
  return it == Dics->end() ? nullptr : it->second;
}

bool AtlasPro::OnAfterDeserialize() {
  if (!sprites) {
    // Entries from an earlier load must not outlive a failed one.
    dict.clear();
    engine::LogError("[Atlas] an AtlasPro without a sprite array cannot build its map");
    return false;
  }
  FillMap(*sprites, spriteNames, dict);
  return true;
}

engine::ui::SpritePtr AtlasPro::GetSprite(std::string_view spriteName) const {
  // Unlike Atlas, a lookup here does not build the map: until OnAfterDeserialize has succeeded, a
  // dict nobody filled gives null for every name.
  auto it = dict.find(spriteName);
  return it == dict.end() ? nullptr : it->second;
}
