// AutoDestroy: destroys its object `delay` seconds after it starts, in game time (following
// the time scale) or, with ignoreTimeScale, in real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace TeskUtility {

class AutoDestroy : public engine::Component {
 public:
  float delay = 5;
  bool ignoreTimeScale = false;

  void Start() override;

 private:
  engine::Task DestroyLater();
};

}  // namespace TeskUtility
