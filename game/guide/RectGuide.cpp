/*
 * Sizes the tutorial hole to its target and writes the half sizes to the material; the scaled form
 * starts from a multiple of that size and blends to it through ApplyScale.
 */
#include "game/guide/RectGuide.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(RectGuide, "RectGuide")
    .field("width", &RectGuide::width)
    .field("height", &RectGuide::height);

void RectGuide::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt,
                      TranslateType translateType, float time) {
  GuideBase::Guide(canvas, tgt, translateType, time);
  width = HalfWidth();
  height = HalfHeight();
  if (!material) return;
  material->SetFloat("_SliderX", width);
  material->SetFloat("_SliderY", height);
}

void RectGuide::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt, float scale,
                      float time, TranslateType translateType, float moveTime) {
  Guide(canvas, tgt, translateType, moveTime);
  scaleWidth = width * scale;
  scaleHeight = height * scale;
  scaleTime = time;
  scaleTimer = 0;
  isScaling = time > 0;
  ApplyScale(isScaling ? 0 : 1);
}

// Blends from the scaled size at t = 0 to the target's at t = 1: width 100 with scale 3 gives 300,
// then 200 at 0.5, then 100.
void RectGuide::ApplyScale(float t) {
  if (!material) return;
  material->SetFloat("_SliderX", scaleWidth + (width - scaleWidth) * t);
  material->SetFloat("_SliderY", scaleHeight + (height - scaleHeight) * t);
}
