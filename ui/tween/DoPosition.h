// SDoTween of the object's local position.
#pragma once

#include "ui/tween/SDoTween.h"

class DoPosition : public SDoTween {
 protected:
  void SetValue(engine::Vector3 value) override;
  engine::TweenHandle Tween() override;
  engine::Vector3 Value() const override;
};
