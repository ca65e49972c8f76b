// A UI picture straight from a texture (no sprite), showing the part `uvRect` of it
// (fractions, (0, 0) at the picture's bottom-left corner).
#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  render::TextureId texture() const { return texture_; }
  void SetTexture(render::TextureId t);
  // Pixel size of the texture, when known (the drawing phase's registry tells it).
  Vector2 textureSize;
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r);
  // The rectangle takes the texture's size times the uv part shown.
  void SetNativeSize();

  render::TextureId mainTexture() const override { return texture_; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  friend struct ComponentTypes;
  render::TextureId texture_ = render::kNoTexture;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
