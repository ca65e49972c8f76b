// Raw image geometry.
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Marks the vertices dirty only on a real change, so setting the same texture again costs no
// rebuild.
void RawImage::SetTexture(render::TextureId t) {
  if (t != texture_) texture_ = t, SetVerticesDirty();
}

void RawImage::SetUvRect(Rect r) {
  if (!(r == uvRect_)) uvRect_ = r, SetVerticesDirty();
}

// Does nothing until textureSize is known. A 256 by 128 texture with a uv width of 0.5 and height
// of 1 gives a rectangle of 128 by 128.
void RawImage::SetNativeSize() {
  auto* rt = rectTransform();
  if (!rt || textureSize.x <= 0 || textureSize.y <= 0) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, textureSize.x * uvRect_.width);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, textureSize.y * uvRect_.height);
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color c = color();
  float u0 = uvRect_.xMin(), u1 = uvRect_.xMax(), v0 = uvRect_.yMin(), v1 = uvRect_.yMax();
  // Each corner is paired with its uv, in the order bottom-left, top-left, top-right,
  // bottom-right.
  UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {u0, v0}},
                   {{r.xMin(), r.yMax(), 0}, c, {u0, v1}},
                   {{r.xMax(), r.yMax(), 0}, c, {u1, v1}},
                   {{r.xMax(), r.yMin(), 0}, c, {u1, v0}}};
  vh.AddUIVertexQuad(q);
}

}  // namespace engine::ui
