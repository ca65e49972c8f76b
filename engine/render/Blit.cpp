// Fill, copy and blend loops; plain loops over rows that the compiler vectorises, and a
// hand-written SSE2 loop for the constant-colour blend (translucent panels), which the
// compiler leaves scalar.
#include "engine/render/Blit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// `s` with coverage a over a row of n pixels, exactly as Over does pixel by pixel. Per
// 16-bit channel lane: t = d × (255 − a) + k, out = (t + (t >> 8)) >> 8, plus a in the alpha
// lane, where k is s × a + 128 for colours and 128 for alpha (Over's alpha is
// a + d × (255 − a) / 255).
void BlendRow(uint32_t* row, int n, uint32_t s, uint32_t a) {
  int x = 0;
#if defined(__SSE2__)
  const uint32_t na = 255 - a;
  const auto lane = [&](int shift) { return static_cast<short>(((s >> shift) & 0xFFu) * a + 128); };
  // Lanes in memory order of a pixel: blue, green, red, alpha.
  const __m128i k =
      _mm_setr_epi16(lane(0), lane(8), lane(16), 128, lane(0), lane(8), lane(16), 128);
  const __m128i post =
      _mm_setr_epi16(0, 0, 0, static_cast<short>(a), 0, 0, 0, static_cast<short>(a));
  const __m128i mul = _mm_set1_epi16(static_cast<short>(na));
  const __m128i zero = _mm_setzero_si128();
  const auto blend2 = [&](__m128i d16) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, mul), k);
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    return _mm_add_epi16(t, post);
  };
  for (; x + 4 <= n; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i lo = blend2(_mm_unpacklo_epi8(d, zero));
    const __m128i hi = blend2(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < n; ++x) row[x] = Over(s, row[x], a);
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
      BlendRow(row, r.w, argb, a);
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
