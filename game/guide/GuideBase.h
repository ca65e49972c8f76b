// The shared part of the tutorial hole's two shapes: where the hole's centre goes for a
// target (its corners taken into the canvas's own units) and the frame-driven move of the
// centre and scaling of the size, written to the mask material's parameters ("_Center", and
// the shape's size parameters). With no target the hole covers the whole screen.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/guide/TranslateType.h"

class GuideBase : public engine::Component {
 public:
  engine::ui::MaterialPtr material;
  engine::Vector3 center{0, 0, 0};
  engine::Ref<engine::ui::RectTransform> target;
  std::array<engine::Vector3, 4> targetCorners{};
  float scaleTimer = 0;
  float scaleTime = 0;
  bool isScaling = false;
  engine::Vector3 startCenter{0, 0, 0};
  float centerTimer = 0;
  float centerTime = 0;
  bool isMoving = false;

  virtual void Guide(engine::Object* canvas, engine::ui::RectTransform* target,
                     TranslateType translateType, float time);
  // The scaling form: the base does nothing.
  virtual void Guide(engine::Object* canvas, engine::ui::RectTransform* target, float scale,
                     float time, TranslateType translateType, float moveTime);
  void Update() override;

 protected:
  // Writes the size parameters at progress `t` (0: scaled, 1: the size).
  virtual void ApplyScale(float t) = 0;
  // Half the spans between the corners: bottom-left → bottom-right, bottom-left → top-left.
  float HalfWidth() const { return (targetCorners[3].x - targetCorners[0].x) / 2; }
  float HalfHeight() const { return (targetCorners[1].y - targetCorners[0].y) / 2; }
};
