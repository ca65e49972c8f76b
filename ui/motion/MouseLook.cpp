// Mouse look. The engine has no rigid bodies, so there is no rotation to freeze at start.
#include "ui/motion/MouseLook.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"

// Turns mouse movement into rotation in one of three modes: yaw only, which multiplies a step onto
// the current rotation, or pitch with or without yaw, which rewrites the Euler angles with zero
// roll.
void MouseLook::Update() {
  const float mx = engine::input::Input::GetAxis("Mouse X");
  const float my = engine::input::Input::GetAxis("Mouse Y");
  engine::Object& o = object();
  if (axes == RotationAxes::MouseX) {
    o.SetLocalRotation(o.localRotation() *
                       engine::Quaternion::AngleAxis(mx * sensitivityX, {0, 1, 0}));
    return;
  }
  // The pitch accumulates in its own field, so the clamp does not depend on how the engine reports
  // angles. With the defaults, 55 + 2 * 5 = 65 is held at 60 and applied as -60.
  rotationY = std::clamp(rotationY + my * sensitivityY, minimumY, maximumY);
  const float yaw =
      o.localEulerAngles().y + (axes == RotationAxes::MouseXAndY ? mx * sensitivityX : 0);
  o.SetLocalEulerAngles({-rotationY, yaw, 0});
}

ENGINE_COMPONENT(MouseLook, "MouseLook")
    .field("axes", &MouseLook::axes)
    .field("sensitivityX", &MouseLook::sensitivityX)
    .field("sensitivityY", &MouseLook::sensitivityY)
    .field("minimumX", &MouseLook::minimumX)
    .field("maximumX", &MouseLook::maximumX)
    .field("minimumY", &MouseLook::minimumY)
    .field("maximumY", &MouseLook::maximumY);
