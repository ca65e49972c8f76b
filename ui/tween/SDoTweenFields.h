// The template fields every SDoTween kind shares (SDoTween itself is abstract, so each kind
// registers them).
#pragma once

#include <utility>

#include "engine/template/ComponentRegistry.h"
#include "ui/tween/SDoTween.h"

template <typename T>
engine::ComponentRecipe<T> SDoTweenFields(engine::ComponentRecipe<T>&& r) {
  return std::move(r)
      .field("from", &SDoTween::from)
      .field("to", &SDoTween::to)
      .field("easeType", &SDoTween::easeType)
      .field("duration", &SDoTween::duration)
      .field("delay", &SDoTween::delay)
      .field("ignoreScale", &SDoTween::ignoreScale)
      .field("isLoop", &SDoTween::isLoop)
      .field("loopType", &SDoTween::loopType)
      .field("loopCount", &SDoTween::loopCount);
}
