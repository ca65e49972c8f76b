// Constant rotation.
#include "ui/motion/Rotate.h"

#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

// Multiplies a small turn onto the right of the local rotation, which makes it act about the
// object's own axes: 90 degrees a second over a 0.02 second frame adds 1.8 degrees.
void Rotate::Update() {
  const engine::Time& time = world().time();
  const float step = timeScale ? time.deltaTime : time.unscaledDeltaTime;
  engine::Object& o = object();
  o.SetLocalRotation(o.localRotation() * engine::Quaternion::Euler(eulerAngle * step));
}

ENGINE_COMPONENT(Rotate, "Rotate")
    .field("eulerAngle", &Rotate::eulerAngle)
    .field("timeScale", &Rotate::timeScale);
