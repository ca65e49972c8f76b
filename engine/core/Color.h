// An RGBA colour with float channels in [0, 1]. Plain value type.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  // A default colour is opaque white, the neutral value for operator*.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  // 0xRRGGBBAA
  static constexpr Color FromRgba(uint32_t v) {
    // 0xFF800040 gives r = 1, g = 128 / 255 (about 0.502), b = 0 and a = 64 / 255 (about 0.251).
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
            (v & 0xff) / 255.0f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Compares the floats exactly, so colours that differ only by rounding are unequal.
  constexpr bool operator==(const Color&) const = default;
  // t is not clamped: going from 0 to 0.5 with t = 2 gives 1, beyond the end colour.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

}  // namespace engine
