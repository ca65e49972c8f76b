// Small value types the draw list is made of: points, rectangles and colours in screen pixels
// (origin at the top-left corner, y pointing down). No transforms, no layout.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine::render {

struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  float width = 0;
  float height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Axis-aligned rectangle: left/top corner and size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }

  // The common part of two rectangles; empty (zero size) when they don't overlap.
  Rect Intersect(const Rect& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour with components from 0 to 1, straight (not premultiplied) alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xRRGGBB, as the palette writes colours.
  static Color FromHex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// 0..1 float to a byte, rounded and clamped; NaN reads as 0.
inline uint8_t ToByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(v * 255.f + 0.5f);
}

}  // namespace engine::render
