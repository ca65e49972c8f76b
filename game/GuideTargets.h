// The tutorial-target table: the in-game page hands in its prop buttons' objects, the guide
// asks for one by type. Targets are held by handle, so a closed page leaves none behind.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/GuideStepType.h"

namespace engine {
class Object;
}

class GuideTargets {
 public:
  static void Inject(GuideStepType type, engine::Object* target);
  // The button of `type`, or none while no page has handed one in.
  static engine::Object* Get(GuideStepType type);
};
