// Orthographic projections between world, viewport and screen coordinates.
#include "engine/core/Camera.h"

#include "engine/core/World.h"

namespace engine {

Rect Camera::pixelRect() const {
  const Screen& s = world().screen();
  // A viewportRect of {0.5, 0, 0.5, 1} on a 1280 by 720 screen gives {640, 0, 640, 720}.
  return {viewportRect.x * s.width(), viewportRect.y * s.height(), viewportRect.width * s.width(),
          viewportRect.height * s.height()};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  // A part without height falls back to 1 instead of dividing by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
  Vector3 local = object().InverseTransformDirection(p - object().position());
  float h = 2 * orthographicSize, w = h * aspect();
  // With size 5 and aspect 2 the view is 10 high and 20 wide, so a point 5 units right of the
  // centre gets x = 5 / 20 + 0.5 = 0.75. z stays in world units, which lets ViewportToWorldPoint
  // restore the depth.
  return {local.x / w + 0.5f, local.y / h + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  float h = 2 * orthographicSize, w = h * aspect();
  Vector3 local{(v.x - 0.5f) * w, (v.y - 0.5f) * h, v.z};
  return object().position() + object().TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = pixelRect();
  // An axis without extent yields 0, which keeps infinities and NaN out of the world coordinates
  // computed from it.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
  return ViewportToScreenPoint(WorldToViewportPoint(p));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

}  // namespace engine
