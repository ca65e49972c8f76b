/*
 * Compares a value with the star's mark and swaps the gray and lit objects only when the result
 * changes.
 */
#include "game/Star.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

ENGINE_COMPONENT(Star, "Star")
    .field("starGray", &Star::starGray)
    .field("starLight", &Star::starLight)
    .field("timePrecent", &Star::timePrecent);

void Star::Awake() {
  ShowLook();
}

void Star::ShowLook() {
  if (starGray) starGray->SetActive(!IsShow);
  if (starLight) starLight->SetActive(IsShow);
}

void Star::CheckShowStar(float value) {
  const bool lit = value >= timePrecent;
  if (lit == IsShow) return;
  IsShow = lit;
  // The old pop must be over before localScale is read as the resting size; a scale of 1.1 read
  // midway would become permanent.
  engine::tweens::KillTweens(&object(), true);
  const engine::Vector3 own = object().localScale();
  object().SetLocalScale(own * 1.2f);
  engine::tweens::Scale(&object(), own, 0.2f);
  ShowLook();
}
