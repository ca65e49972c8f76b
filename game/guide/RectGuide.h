// The rectangular tutorial hole: half sizes "_SliderX" and "_SliderY" of the target.
#pragma once

#include "game/guide/GuideBase.h"

class RectGuide : public GuideBase {
 public:
  float width = 0;
  float height = 0;
  float scaleWidth = 0;
  float scaleHeight = 0;

  using GuideBase::Guide;
  void Guide(engine::Object* canvas, engine::ui::RectTransform* target, TranslateType translateType,
             float time) override;
  void Guide(engine::Object* canvas, engine::ui::RectTransform* target, float scale, float time,
             TranslateType translateType, float moveTime) override;

 protected:
  void ApplyScale(float t) override;
};
