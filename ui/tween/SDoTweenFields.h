// The template fields every SDoTween kind shares (SDoTween itself is abstract, so each kind
// registers them).
#pragma once

#include "engine/template/ComponentRegistry.h"
#include "ui/tween/SDoTween.h"

template <typename T>
engine::ComponentRegistration<T>& SDoTweenFields(engine::ComponentRegistration<T>&& r) {
  return r.field("from", &SDoTween::from)
      .field("to", &SDoTween::to)
      .field("easeType", &SDoTween::easeType)
      .field("duration", &SDoTween::duration)
      .field("delay", &SDoTween::delay)
      .field("ignoreScale", &SDoTween::ignoreScale)
      .field("isLoop", &SDoTween::isLoop)
      .field("loopType", &SDoTween::loopType)
      .field("loopCount", &SDoTween::loopCount);
}
