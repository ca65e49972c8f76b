// A mouse-look camera: the "Mouse X" axis turns the object about its own y axis, "Mouse Y"
// pitches it, the pitch kept between minimumY and maximumY. minimumX and maximumX are kept
// for templates and not applied.
#pragma once

#include "engine/core/Component.h"

class MouseLook : public engine::Component {
 public:
  enum class RotationAxes : int { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 5;
  float sensitivityY = 5;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationY = 0;

  void Update() override;
};
