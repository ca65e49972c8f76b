// The round tutorial hole: radius "_Slider", the target's half-diagonal.
#pragma once

#include "game/guide/GuideBase.h"

class CircleGuide : public GuideBase {
 public:
  float r = 0;
  // The radius a scaling starts from, r times the given scale: r 250 with scale 3 starts at 750
  // and ends at 250.
  float scaleR = 0;

  using GuideBase::Guide;
  void Guide(engine::Object* canvas, engine::ui::RectTransform* target, TranslateType translateType,
             float time) override;
  void Guide(engine::Object* canvas, engine::ui::RectTransform* target, float scale, float time,
             TranslateType translateType, float moveTime) override;

 protected:
  void ApplyScale(float t) override;
};
