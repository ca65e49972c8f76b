// Constant translation.
#include "ui/motion/Move.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

void Move::Update() {
  engine::Object& o = object();
  // In its own space: along its own axes, in world units.
  o.SetPosition(o.position() + o.TransformDirection(speed * world().time().deltaTime));
}

ENGINE_COMPONENT(Move, "Move").field("speed", &Move::speed);
