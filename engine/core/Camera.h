// An orthographic camera: what part of the world the screen shows, and conversions between
// world, screen (pixels, origin bottom-left) and viewport ([0, 1]) coordinates. It looks
// along its object's +Z; its placement is its object's world placement.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // drawing order among cameras
  uint32_t cullingMask = 0xffffffffu;
  Color backgroundColor = Color::black();
  Rect viewportRect{0, 0, 1, 1};  // part of the screen it draws into, in viewport units
  bool isMain = true;
  // Per-layer cull distances; 0 = the far plane.
  std::array<float, 32> layerCullDistances{};

  float aspect() const;    // pixel width / height of its screen part
  Rect pixelRect() const;  // viewportRect in screen pixels

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;  // z: distance in front of the camera
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
};

}  // namespace engine
