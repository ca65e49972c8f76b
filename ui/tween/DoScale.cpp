// Local scale from/to.
#include "ui/tween/DoScale.h"

#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "ui/tween/SDoTweenFields.h"

void DoScale::SetValue(engine::Vector3 value) {
  object().SetLocalScale(value);
}

engine::TweenHandle DoScale::Tween() {
  return engine::tweens::Scale(&object(), to, duration);
}

engine::Vector3 DoScale::Value() const {
  return object().localScale();
}

// The description is made by the fields' shared function, so it is written out as
// ENGINE_COMPONENT would write it: the link anchor RegisterComponent<DoScale>() calls, then the
// recipe.
template <>
void engine::LinkComponentDescription<DoScale>() {}
[[maybe_unused]] static engine::ComponentRecipe<DoScale> kDoScaleRecipe =
    SDoTweenFields(engine::ComponentRecipe<DoScale>("DoScale"));
