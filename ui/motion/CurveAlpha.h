// An alpha pulse of the UI graphic on the same object: its alpha follows curve(phase), the
// phase running `speed` cycles a second; its colour stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Graphic.h"

class CurveAlpha : public engine::Component {
 public:
  float speed = 0.5f;
  engine::ui::AnimationCurve curve;
  float t = 0;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::Graphic> graphic_;
};
