// Local position from/to.
#include "ui/tween/DoPosition.h"

#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "ui/tween/SDoTweenFields.h"

void DoPosition::SetValue(engine::Vector3 value) {
  object().SetLocalPosition(value);
}

engine::TweenHandle DoPosition::Tween() {
  return engine::tweens::LocalMove(&object(), to, duration);
}

engine::Vector3 DoPosition::Value() const {
  return object().localPosition();
}

// The description is made by the fields' shared function, so it is written out as
// ENGINE_COMPONENT would write it: the link anchor RegisterComponent<DoPosition>() calls, then the
// recipe.
template <>
void engine::LinkComponentDescription<DoPosition>() {}
[[maybe_unused]] static engine::ComponentRecipe<DoPosition> kDoPositionRecipe =
    SDoTweenFields(engine::ComponentRecipe<DoPosition>("DoPosition"));
