/*
 * Sizes the round hole from the corners that GuideBase computes, and animates its radius from a
 * scaled value to the final one as GuideBase::Update advances.
 */
#include "game/guide/CircleGuide.h"

#include <cmath>

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(CircleGuide, "CircleGuide").field("r", &CircleGuide::r);

void CircleGuide::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt,
                        TranslateType translateType, float time) {
  GuideBase::Guide(canvas, tgt, translateType, time);
  // The base call must come first, since it fills the corners read here. A 300 by 400 target gives
  // halves 150 and 200, so r is 250.
  const float w = HalfWidth(), h = HalfHeight();
  r = std::sqrt(w * w + h * h);
  if (material) material->SetFloat("_Slider", r);
}

void CircleGuide::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt, float scale,
                        float time, TranslateType translateType, float moveTime) {
  Guide(canvas, tgt, translateType, moveTime);
  scaleR = r * scale;
  scaleTime = time;
  scaleTimer = 0;
  isScaling = time > 0;
  // Without a positive time the final radius is written at once.
  ApplyScale(isScaling ? 0 : 1);
}

void CircleGuide::ApplyScale(float t) {
  if (material) material->SetFloat("_Slider", scaleR + (r - scaleR) * t);
}
