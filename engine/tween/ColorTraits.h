// Colour as a tween value: channels interpolate independently, alpha included.
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Supplies the arithmetic that lets tween code treat a colour as a value; Add, Sub and Times do no
// clamping, so a channel difference such as 0.2 - 0.5 stays negative and can be added back.
template <>
struct TweenTraits<Color> {
  static Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
  }
  static Color Sub(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
  }
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
  static Color Times(const Color& a, int k) {
    const float f = static_cast<float>(k);
    return {a.r * f, a.g * f, a.b * f, a.a * f};
  }
};

}  // namespace engine
