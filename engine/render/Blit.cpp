// Fill, copy and blend loops; plain loops over rows that the compiler vectorises.
#include "engine/render/Blit.h"

#include <algorithm>
#include <cstring>

namespace engine::render {
namespace {

// x × y / 255, rounded, for bytes.
inline uint32_t MulDiv255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Straight-alpha "over" of one pixel with coverage a (0..255).
inline uint32_t Over(uint32_t s, uint32_t d, uint32_t a) {
  const uint32_t na = 255 - a;
  const uint32_t r = MulDiv255((s >> 16) & 0xFF, a) + MulDiv255((d >> 16) & 0xFF, na);
  const uint32_t g = MulDiv255((s >> 8) & 0xFF, a) + MulDiv255((d >> 8) & 0xFF, na);
  const uint32_t b = MulDiv255(s & 0xFF, a) + MulDiv255(d & 0xFF, na);
  const uint32_t da = a + MulDiv255(d >> 24, na);
  return (std::min(da, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
         std::min(b, 255u);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const int l = std::max(x, o.x), t = std::max(y, o.y);
  const int r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

PixelRect PixelRect::Union(const PixelRect& o) const {
  if (o.Empty()) return *this;
  if (Empty()) return o;
  const int l = std::min(x, o.x), t = std::min(y, o.y);
  const int r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
  return {l, t, r - l, b - t};
}

void FillArgb(ArgbTarget& t, const PixelRect& r, uint32_t argb) {
  if (r.Empty()) return;
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = t.pixels + static_cast<size_t>(y) * t.pitch + r.x;
    if (a == 255) {
      std::fill_n(row, r.w, argb);
    } else {
      for (int x = 0; x < r.w; ++x) row[x] = Over(argb, row[x], a);
    }
  }
}

void CopyArgb(ArgbTarget& t, const PixelRect& to, const ArgbSource& src, int sx, int sy,
              bool opaque, uint8_t alphaMod) {
  if (to.Empty() || alphaMod == 0) return;
  for (int y = 0; y < to.h; ++y) {
    uint32_t* d = t.pixels + static_cast<size_t>(to.y + y) * t.pitch + to.x;
    const uint32_t* s = src.pixels + static_cast<size_t>(sy + y) * src.pitch + sx;
    if (opaque && alphaMod == 255) {
      std::memcpy(d, s, static_cast<size_t>(to.w) * 4);
      continue;
    }
    for (int x = 0; x < to.w; ++x) {
      uint32_t a = s[x] >> 24;
      if (alphaMod != 255) a = MulDiv255(a, alphaMod);
      if (a == 255)
        d[x] = s[x];
      else if (a != 0)
        d[x] = Over(s[x], d[x], a);
    }
  }
}

void RgbaToArgb(const uint8_t* rgba, uint32_t* argb, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = rgba + i * 4;
    argb[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  }
}

}  // namespace engine::render
