/*
 * Computes the hole's corners and centre for a target and writes the centre to the material of the
 * image on the same object. A slow move is only set up in Guide; Update then advances it each
 * frame, along with any scaling a shape has started.
 */
#include "game/guide/GuideBase.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

void GuideBase::Guide(engine::Object* canvas, engine::ui::RectTransform* tgt,
                      TranslateType translateType, float time) {
  if (auto* image = GetComponent<engine::ui::Image>()) material = image->material();
  target = engine::Ref<engine::ui::RectTransform>(tgt);
  if (!tgt) {
    center = {0, 0, 0};
    targetCorners = {engine::Vector3{-2000, -2000, 0}, engine::Vector3{-2000, 2000, 0},
                     engine::Vector3{2000, 2000, 0}, engine::Vector3{2000, -2000, 0}};
    isMoving = false;
    return;
  }
  const auto world = tgt->GetWorldCorners();
  for (size_t i = 0; i < 4; ++i)
    targetCorners[i] = canvas ? canvas->InverseTransformPoint(world[i]) : world[i];
  // Corner 0 is the bottom-left, so adding half the spans gives the middle: corners from 100 to
  // 300 in x give 200.
  center = {targetCorners[0].x + HalfWidth(), targetCorners[0].y + HalfHeight(), 0};
  if (translateType == TranslateType::Slow && time > 0 && material) {
    // Starting from the material's current value lets a new move continue from where the hole is
    // drawn. The time > 0 test above also protects the division in Update.
    const engine::ui::Vector4 c = material->GetVector("_Center");
    startCenter = {c.x, c.y, c.z};
    centerTime = time;
    centerTimer = 0;
    isMoving = true;
  } else {
    isMoving = false;
    if (material) material->SetVector("_Center", {center.x, center.y, center.z, 0});
  }
}

void GuideBase::Guide(engine::Object*, engine::ui::RectTransform*, float, float, TranslateType,
                      float) {}

void GuideBase::Update() {
  const float dt = static_cast<float>(world().time().deltaTime);
  if (isMoving && material) {
    centerTimer += dt;
    // Clamped so a long frame cannot overshoot: 0.6 s into a 0.5 s move gives 1, which lands
    // exactly on center and ends the move.
    const float t = std::min(1.0f, centerTimer / centerTime);
    const engine::Vector3 c = startCenter + (center - startCenter) * t;
    material->SetVector("_Center", {c.x, c.y, c.z, 0});
    if (t >= 1) isMoving = false;
  }
  if (isScaling && material) {
    scaleTimer += dt;
    const float t = std::min(1.0f, scaleTimer / scaleTime);
    ApplyScale(t);
    if (t >= 1) isScaling = false;
  }
}
