// Pixel loops for a software target of 32-bit ARGB pixels (0xAARRGGBB, rows top first): the
// draws a board is made of (plain rectangles and unscaled pictures) written with ordinary
// cached stores, opaque ones as plain copies. Callers clip: every rectangle given lies inside
// the target and the source.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::render {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
  PixelRect Intersect(const PixelRect& o) const;
  // The smallest rectangle holding both (an empty one adds nothing).
  PixelRect Union(const PixelRect& o) const;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct ArgbTarget {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // pixels from one row to the next
};

// A picture's pixels in the same format.
struct ArgbSource {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;
};

// `argb` over `r`: written as is when its alpha is 255, blended otherwise.
void FillArgb(ArgbTarget& t, const PixelRect& r, uint32_t argb);

// The source rectangle at sx, sy of size `to` copied to `to`: `opaque` pictures (every pixel
// opaque, alphaMod 255) as plain copies, others blended by their alpha times alphaMod.
void CopyArgb(ArgbTarget& t, const PixelRect& to, const ArgbSource& src, int sx, int sy,
              bool opaque, uint8_t alphaMod);

// RGBA bytes (as PixelBuffer holds them) to ARGB pixels.
void RgbaToArgb(const uint8_t* rgba, uint32_t* argb, size_t count);

}  // namespace engine::render
