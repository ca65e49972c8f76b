/*
 * Shows one of a star's two objects and hides the other; an unset reference is skipped, and the
 * other look still switches.
 */
#include "screens/EvaluateStar.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(EvaluateStar, "EvaluateStar")
    .field("Active", &EvaluateStar::Active)
    .field("Unactive", &EvaluateStar::Unactive)
    .method("SetActive", &EvaluateStar::SetActive);

void EvaluateStar::Awake() {
  SetActive(true);
}

void EvaluateStar::SetActive(bool isActive) {
  if (engine::Object* o = Active.Get()) o->SetActive(isActive);
  if (engine::Object* o = Unactive.Get()) o->SetActive(!isActive);
}
