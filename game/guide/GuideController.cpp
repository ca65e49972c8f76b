/*
 * Points the tutorial mask at a target by choosing the material for the shape and passing the work
 * to the circle or rectangle guide on the same object. Init has to succeed first, because without
 * the mask image each Guide call returns early. The target kept here also drives the input filter,
 * which decides for each pointer position whether the mask takes the event.
 */
#include "game/guide/GuideController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFieldTraits.h"
#include "game/guide/CircleGuide.h"
#include "game/guide/RectGuide.h"

ENGINE_COMPONENT(GuideController, "GuideController")
    .field("rectMat", &GuideController::rectMat)
    .field("circleMat", &GuideController::circleMat);

bool GuideController::Init() {
  mask = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
  if (!mask) {
    engine::LogError("mask 初始化失败!");
    return false;
  }
  if (!rectMat || !circleMat) {
    engine::LogError("材质未赋值!");
    return false;
  }
  // Either shape may be absent without failing Init; UseMaterial then refuses that shape.
  circleGuide = engine::Ref<CircleGuide>(GetComponent<CircleGuide>());
  rectGuide = engine::Ref<RectGuide>(GetComponent<RectGuide>());
  return true;
}

bool GuideController::UseMaterial(GuideType type) {
  // Cleared before the checks, so a refused call leaves no old target behind and the filter lets
  // events through.
  target.Reset();
  guideType = type;
  if (!mask) return false;
  if (type == GuideType::Circle && circleMat && circleGuide) {
    mask->SetMaterial(circleMat);
    return true;
  }
  if (type == GuideType::Rect && rectMat && rectGuide) {
    mask->SetMaterial(rectMat);
    return true;
  }
  return false;
}

void GuideController::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt, GuideType type,
                            TranslateType translateType, float time) {
  // The material must be on the mask before the shape runs, since GuideBase::Guide picks up
  // whatever material the image holds at that moment.
  if (!UseMaterial(type)) return;
  target = engine::Ref<engine::ui::RectTransform>(tgt);
  if (type == GuideType::Circle)
    circleGuide->Guide(canvas, tgt, translateType, time);
  else
    rectGuide->Guide(canvas, tgt, translateType, time);
}

void GuideController::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt, GuideType type,
                            float scale, float time, TranslateType translateType, float moveTime) {
  if (!UseMaterial(type)) return;
  target = engine::Ref<engine::ui::RectTransform>(tgt);
  if (type == GuideType::Circle)
    circleGuide->Guide(canvas, tgt, scale, time, translateType, moveTime);
  else
    rectGuide->Guide(canvas, tgt, scale, time, translateType, moveTime);
}

engine::Vector3 GuideController::Center() const {
  if (!mask || !mask->material()) return {0, 0, 0};
  const engine::ui::Vector4 c = mask->material()->GetVector("_Center");
  return {c.x, c.y, c.z};
}

bool GuideController::IsRaycastLocationValid(engine::Vector2 p, const engine::Camera*) {
  engine::ui::RectTransform* t = target.Get();
  if (!t) return false;  // no target: every event passes through
  engine::ui::Canvas* canvas = engine::ui::Canvas::Of(t->object());
  if (!canvas) return false;
  // The extremes start far outside the screen range so the first corner replaces them. Corners
  // spanning 100 to 300 in x and 200 to 260 in y let a press at (150, 230) through, edges
  // included. The box is used for the circle as well, so the open area is the target's rectangle,
  // not the round hole.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const engine::Vector3& c : t->GetWorldCorners()) {
    const engine::Vector2 s = canvas->WorldToScreen(c);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  const bool inside = p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
  return !inside;  // taken (blocked) outside the target, through inside
}
