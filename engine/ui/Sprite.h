// A sprite: a rectangle of a picture, with a pivot and a pixels-per-unit scale. Shared and
// immutable once made (std::shared_ptr<const Sprite>); images, sprite renderers and atlases
// hold it. The picture itself is a texture id of the render layer.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawCommand.h"

namespace engine::ui {

struct Sprite {
  std::string name;
  std::string texturePath;  // logical path of the picture
  render::TextureId texture = render::kNoTexture;
  Vector2 textureSize;  // pixels of the whole picture
  Rect rect;            // pixels inside the picture, origin at its top-left corner
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // The sprite's size in pixels: what an image takes as its native size.
  Vector2 size() const { return {rect.width, rect.height}; }
  // The sprite's part of the picture as fractions, (0, 0) the picture's top-left corner.
  render::Rect uv() const {
    if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x,
            rect.height / textureSize.y};
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
