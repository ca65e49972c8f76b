// Atlas file reading.
#include "engine/ui/SpriteAtlas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace engine::ui {

namespace J = QPlugin::Data::Json;

// Parses atlas JSON into sprites that share one texture id, size and path, and finds them by name.
// A failed check logs the atlas path with its reason and returns nothing, so callers get a
// complete atlas or none. The picture is loaded before the sprite list is checked, so an atlas
// refused for its sprites has already asked the registry for its texture.
std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view atlasPath,
                                              render::TextureRegistry& textures) {
  auto fail = [&](std::string_view why) -> std::optional<SpriteAtlas> {
    LogError("[Atlas] " + std::string(atlasPath) + ": " + std::string(why));
    return std::nullopt;
  };
  J::JTokenPtr root;
  try {
    root = J::JToken::Parse(text);
  } catch (const std::exception& e) {
    return fail(std::string("not JSON: ") + e.what());
  }
  if (!root || root->Type() != J::JType::Object) return fail("not a JSON object");
  auto textureTok = root["texture"];
  if (textureTok->Type() != J::JType::String) return fail("\"texture\" is missing");
  std::string file = textureTok->AsString();
  // The empty test must come first, since front() needs a character. Two dots are refused anywhere
  // in the name, even in "a..b.png".
  if (file.empty() || file.find("..") != std::string::npos || file.front() == '/')
    return fail("\"texture\" is not a file next to the atlas");
  // The picture's logical path: the atlas folder + the file without ".png".
  std::string folder;
  // The slash is kept: "Atlas/Square" with "sq.png" leads to "Atlas/sq". A path without a slash
  // gives an empty folder.
  if (auto slash = atlasPath.rfind('/'); slash != std::string_view::npos)
    folder = std::string(atlasPath.substr(0, slash + 1));
  std::string stem = file;
  if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0)
    stem.resize(stem.size() - 4);
  std::string texturePath = folder + stem;
  render::TextureId texture = textures.Load(texturePath);
  Vector2 textureSize;
  if (auto size = textures.SizeOf(texture)) textureSize = {size->width, size->height};

  auto list = root["sprites"];
  if (list->Type() != J::JType::Array) return fail("\"sprites\" is not a list");
  std::vector<SpritePtr> sprites;
  int count = list->Count();
  for (int i = 0; i < count; ++i) {
    auto entry = list[i];
    auto rect = entry["rect"];
    if (entry["name"]->Type() != J::JType::String || rect->Type() != J::JType::Array ||
        rect->Count() != 4)
      return fail("sprite " + std::to_string(i) + " needs a name and a rect [x, y, w, h]");
    float r[4];
    for (int k = 0; k < 4; ++k) {
      auto v = rect[k];
      if (v->Type() != J::JType::Number)
        return fail("sprite " + std::to_string(i) + ": rect values must be numbers");
      r[k] = v->AsFloat();
      // NaN has to be caught here, because the size test below is false for it. Zero sizes pass
      // both.
      if (!std::isfinite(r[k])) return fail("sprite " + std::to_string(i) + ": bad rect");
    }
    if (r[2] < 0 || r[3] < 0) return fail("sprite " + std::to_string(i) + ": negative size");
    auto s = std::make_shared<Sprite>();
    s->name = entry["name"]->AsString();
    s->texturePath = texturePath;
    s->texture = texture;
    s->textureSize = textureSize;
    s->rect = {r[0], r[1], r[2], r[3]};
    sprites.push_back(std::move(s));
  }
  return SpriteAtlas(std::string(atlasPath), std::move(sprites));
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
  // The constructor accepts null entries, so they are skipped.
  for (auto& s : sprites_)
    if (s && s->name == spriteName) return s;
  return nullptr;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  // A null entry still adds an empty name, which keeps indices in step with sprites().
  for (auto& s : sprites_) names.push_back(s ? s->name : std::string());
  return names;
}

}  // namespace engine::ui
