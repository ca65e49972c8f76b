// Image geometry: simple quads and filled shapes.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(SpritePtr s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  SetVerticesDirty();
}
void Image::SetType(Type t) {
  if (t != type_) type_ = t, SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
  if (m != fillMethod_) fillMethod_ = m, SetVerticesDirty();
}
void Image::SetFillAmount(float f) {
  f = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
  if (f != fillAmount_) fillAmount_ = f, SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  if (origin != fillOrigin_) fillOrigin_ = origin, SetVerticesDirty();
}
void Image::SetFillClockwise(bool cw) {
  if (cw != fillClockwise_) fillClockwise_ = cw, SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  auto* rt = rectTransform();
  if (!rt) return;
  // Collapse nothing: the size along each axis becomes the sprite's, whatever the anchors.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->rect.width);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->rect.height);
  SetVerticesDirty();
}

render::TextureId Image::mainTexture() const {
  return sprite_ ? sprite_->texture : render::kNoTexture;
}

void Image::UvBounds(float& u0, float& v0, float& u1, float& v1) const {
  if (!sprite_) {
    u0 = v0 = 0;
    u1 = v1 = 1;
    return;
  }
  render::Rect uv = sprite_->uv();  // top-left origin
  u0 = uv.x;
  u1 = uv.x + uv.width;
  v0 = 1 - (uv.y + uv.height);
  v1 = 1 - uv.y;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (preserveAspect && sprite_ && sprite_->rect.width > 0 && sprite_->rect.height > 0 &&
      r.width > 0 && r.height > 0) {
    float spriteAspect = sprite_->rect.width / sprite_->rect.height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteAspect > rectAspect) {
      float h = r.width / spriteAspect;
      r = {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    } else {
      float w = r.height * spriteAspect;
      r = {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
    }
  }
  float u0, v0, u1, v1;
  UvBounds(u0, v0, u1, v1);
  Color c = color();

  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
      float f = fillAmount_;
      if (fillMethod_ == FillMethod::Horizontal) {
        float w = r.width * f, du = (u1 - u0) * f;
        if (fillOrigin_ == 1) {
          r = {r.xMax() - w, r.y, w, r.height};
          u0 = u1 - du;
        } else {
          r = {r.x, r.y, w, r.height};
          u1 = u0 + du;
        }
      } else {
        float h = r.height * f, dv = (v1 - v0) * f;
        if (fillOrigin_ == 1) {
          r = {r.x, r.yMax() - h, r.width, h};
          v0 = v1 - dv;
        } else {
          r = {r.x, r.y, r.width, h};
          v1 = v0 + dv;
        }
      }
    } else if (fillAmount_ < 1) {
      PopulateRadial(vh, r, u0, v0, u1, v1);
      return;
    }
  }
  UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {u0, v0}},
                   {{r.xMin(), r.yMax(), 0}, c, {u0, v1}},
                   {{r.xMax(), r.yMax(), 0}, c, {u1, v1}},
                   {{r.xMax(), r.yMin(), 0}, c, {u1, v0}}};
  vh.AddUIVertexQuad(q);
}

// A fan around the pivot point of the fill (centre for 360, an edge middle for 180, a corner
// for 90), sweeping `fillAmount` of the full turn from the origin side.
void Image::PopulateRadial(VertexHelper& vh, Rect r, float u0, float v0, float u1, float v1) {
  constexpr float kPi = std::numbers::pi_v<float>;
  float sweepFull = fillMethod_ == FillMethod::Radial360   ? 2 * kPi
                    : fillMethod_ == FillMethod::Radial180 ? kPi
                                                           : kPi / 2;
  // Centre of the fan in rect fractions and the start angle (0 = +x, counter-clockwise).
  float cx = 0.5f, cy = 0.5f, start = 0;
  int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial360) {
    static constexpr float kStarts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom right top left
    start = kStarts[o];
  } else if (fillMethod_ == FillMethod::Radial180) {
    static constexpr float kCx[4] = {0.5f, 0, 0.5f, 1}, kCy[4] = {0, 0.5f, 1, 0.5f};
    static constexpr float kStart[4] = {kPi, kPi / 2, 0, -kPi / 2};
    cx = kCx[o], cy = kCy[o], start = kStart[o];
  } else {
    static constexpr float kCx[4] = {0, 0, 1, 1}, kCy[4] = {0, 1, 1, 0};
    static constexpr float kStart[4] = {kPi / 2, 0, -kPi / 2, kPi};
    cx = kCx[o], cy = kCy[o], start = kStart[o];
  }
  float dir = fillClockwise_ ? -1.0f : 1.0f;
  if (fillMethod_ != FillMethod::Radial360 && fillClockwise_) {
    // Sweep the other way from the opposite side so clockwise covers the same area.
    start += sweepFull;
  }
  float sweep = sweepFull * fillAmount_;
  Color c = color();
  auto point = [&](float fx, float fy) {
    return UIVertex{{r.x + fx * r.width, r.y + fy * r.height, 0},
                    c,
                    {u0 + fx * (u1 - u0), v0 + fy * (v1 - v0)}};
  };
  // Ray from the centre at angle a, clipped to the unit square.
  auto edge = [&](float a) {
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - cx) / dx);
    if (dx < -1e-6f) t = std::min(t, -cx / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - cy) / dy);
    if (dy < -1e-6f) t = std::min(t, -cy / dy);
    return point(cx + dx * t, cy + dy * t);
  };
  // The outline from the start ray to the end ray, through every corner of the rectangle
  // swept on the way: straight edges between them are exact.
  std::vector<float> sweeps{0.0f, sweep};
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& k : corners) {
    float dx = k[0] - cx, dy = k[1] - cy;
    if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
    float t = std::fmod((std::atan2(dy, dx) - start) * dir, 2 * kPi);
    if (t < 0) t += 2 * kPi;
    if (t > 1e-5f && t < sweep - 1e-5f) sweeps.push_back(t);
  }
  std::sort(sweeps.begin(), sweeps.end());
  int centre = vh.currentVertCount();
  vh.AddVert(point(cx, cy));
  for (float t : sweeps) vh.AddVert(edge(start + dir * t));
  for (size_t i = 0; i + 1 < sweeps.size(); ++i)
    vh.AddTriangle(centre, centre + 1 + static_cast<int>(i), centre + 2 + static_cast<int>(i));
}

}  // namespace engine::ui
