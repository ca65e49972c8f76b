// Scale pulse.
#include "ui/motion/AutoScale.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UIFieldTraits.h"

// Advances the phase by game time, wraps it and writes the blended scale to the target, if there
// is one.
void AutoScale::Update() {
  t += world().time().deltaTime * speed;
  // Drops whole cycles: 1.3 becomes 0.3. With a negative speed the phase stays between -1 and 0.
  t -= std::trunc(t);
  if (engine::Object* o = target.Get()) o->SetLocalScale(from + (to - from) * curve.Evaluate(t));
}

ENGINE_COMPONENT(AutoScale, "AutoScale")
    .field("from", &AutoScale::from)
    .field("to", &AutoScale::to)
    .field("target", &AutoScale::target)
    .field("curve", &AutoScale::curve)
    .field("speed", &AutoScale::speed);
