// A UI picture: a sprite (none draws plain colour) tinted by the colour. Simple images make
// one quad of 4 vertices whose triangle stream is the 6 vertices bottom-left, top-left,
// top-right, top-right, bottom-right, bottom-left. Filled images show `fillAmount` of the
// picture: horizontally or vertically from an edge (a shorter quad), or radially around the
// centre (a fan of triangles). Sliced and tiled images are drawn as simple ones.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod : int {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
  };
  // fillOrigin: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top; radial 0..3 =
  // bottom, right, top, left (Radial360) or the corners/edges for 90 and 180.

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s);
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to [0, 1]
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw);
  bool preserveAspect = false;

  // Makes the rectangle the sprite's pixel size (nothing without a sprite).
  void SetNativeSize();

  render::TextureId mainTexture() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  friend struct ComponentTypes;
  // Picture coordinates (bottom-left origin) of the sprite: u0, v0, u1, v1.
  void UvBounds(float& u0, float& v0, float& u1, float& v1) const;
  void PopulateRadial(VertexHelper& vh, Rect r, float u0, float v0, float u1, float v1);

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace engine::ui
