// The tutorial's mask: a dark image whose material cuts a hole (rectangle or circle) around
// the target, and an input filter that lets the pointer through only inside the target (all
// of it with no target). Init finds the image and checks the two materials.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/guide/GuideType.h"
#include "game/guide/TranslateType.h"

class CircleGuide;
class RectGuide;

class GuideController : public engine::Component, public engine::ui::ICanvasRaycastFilter {
 public:
  engine::Ref<CircleGuide> circleGuide;
  engine::Ref<RectGuide> rectGuide;
  engine::ui::MaterialPtr rectMat;
  engine::ui::MaterialPtr circleMat;
  engine::Ref<engine::ui::Image> mask;
  engine::Ref<engine::ui::RectTransform> target;
  GuideType guideType = GuideType::Rect;

  // False (logged) when the image or a material is missing.
  bool Init();
  void Guide(engine::Object* canvas, engine::ui::RectTransform* target, GuideType guideType,
             TranslateType translateType = TranslateType::Direct, float time = 1);
  void Guide(engine::Object* canvas, engine::ui::RectTransform* target, GuideType guideType,
             float scale, float time, TranslateType translateType = TranslateType::Direct,
             float moveTime = 1);
  // The hole's centre in the canvas's units (the material's "_Center").
  engine::Vector3 Center() const;

  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* cam) override;

 private:
  // The material of `type` on the mask; false for a type that is neither.
  bool UseMaterial(GuideType type);
};
