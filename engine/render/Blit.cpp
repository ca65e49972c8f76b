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

// Straight-alpha "over" of one pixel with coverage a (0..255): (s × a + d × (255 − a)) / 255
// rounded, red and blue in one word and green in another (each 16-bit lane holds at most
// 255 × 255 + 128, so nothing spills into its neighbour).
inline uint32_t Over(uint32_t s, uint32_t d, uint32_t a) {
  const uint32_t na = 255 - a;
  uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * na + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t g = ((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * na + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  const uint32_t da = a + MulDiv255(d >> 24, na);
  return (da << 24) | rb | (g << 8);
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
  const bool plain = opaque && alphaMod == 255;
  if (plain && to.x == 0 && sx == 0 && to.w == t.width && t.pitch == to.w && src.pitch == to.w) {
    // Whole rows on both sides: one copy, which the C library streams for big sizes.
    std::memcpy(t.pixels + static_cast<size_t>(to.y) * t.pitch,
                src.pixels + static_cast<size_t>(sy) * src.pitch,
                static_cast<size_t>(to.w) * to.h * 4);
    return;
  }
  for (int y = 0; y < to.h; ++y) {
    uint32_t* d = t.pixels + static_cast<size_t>(to.y + y) * t.pitch + to.x;
    const uint32_t* s = src.pixels + static_cast<size_t>(sy + y) * src.pitch + sx;
    if (plain) {
      std::memcpy(d, s, static_cast<size_t>(to.w) * 4);
      continue;
    }
    if (alphaMod != 255) {
      for (int x = 0; x < to.w; ++x) {
        const uint32_t a = MulDiv255(s[x] >> 24, alphaMod);
        if (a != 0) d[x] = Over(s[x], d[x], a);
      }
      continue;
    }
    // Runs of opaque pixels are copied, transparent ones skipped, the edges between blended.
    for (int x = 0; x < to.w;) {
      const uint32_t a = s[x] >> 24;
      if (a == 255) {
        int end = x + 1;
        while (end < to.w && (s[end] >> 24) == 255) ++end;
        std::memcpy(d + x, s + x, static_cast<size_t>(end - x) * 4);
        x = end;
      } else {
        if (a != 0) d[x] = Over(s[x], d[x], a);
        ++x;
      }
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
