// SDoTween of the object's local scale.
#pragma once

#include "ui/tween/SDoTween.h"

class DoScale : public SDoTween {
 protected:
  void SetValue(engine::Vector3 value) override;
  engine::TweenHandle Tween() override;
  engine::Vector3 Value() const override;
};
