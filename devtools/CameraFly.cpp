/*
 * Turns the two input axes into a step in the object's own space, then into a world direction
 * added to its position.
 */
#include "devtools/CameraFly.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"

using engine::input::Input;
using engine::input::KeyCode;

void CameraFly::Update() {
  const float s = Input::GetKey(KeyCode::LeftShift) ? boostSpeed : speed;
  // Frame time keeps the speed independent of the frame rate: a full axis at speed 10 for 0.02 s
  // moves 0.2 units.
  const float dt = world().time().deltaTime;
  const engine::Vector3 local{Input::GetAxis("Horizontal") * s * dt, 0,
                              Input::GetAxis("Vertical") * s * dt};
  object().SetPosition(object().position() + object().TransformDirection(local));
}

ENGINE_COMPONENT(CameraFly, "CameraFly")
    .field("speed", &CameraFly::speed)
    .field("boostSpeed", &CameraFly::boostSpeed);
