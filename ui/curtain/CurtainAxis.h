// Reading and writing a rectangle's position and size along one axis, as the curtain effects
// do: the position is written as the local position and read back as the anchored position.
#pragma once

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace curtain {

using Axis = engine::ui::RectTransform::Axis;

inline float Position(const engine::ui::RectTransform& r, Axis axis) {
  const engine::Vector2 p = r.anchoredPosition();
  return axis == Axis::Horizontal ? p.x : p.y;
}

inline void SetPosition(engine::ui::RectTransform& r, Axis axis, float v) {
  engine::Vector3 p = r.object().localPosition();
  (axis == Axis::Horizontal ? p.x : p.y) = v;
  r.object().SetLocalPosition(p);
}

inline float Size(const engine::ui::RectTransform& r, Axis axis) {
  const engine::Rect rect = r.rect();
  return axis == Axis::Horizontal ? rect.width : rect.height;
}

inline void SetSize(engine::ui::RectTransform& r, Axis axis, float v) {
  r.SetSizeWithCurrentAnchors(axis, v);
}

// a → b by t, t kept in 0..1.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace curtain
