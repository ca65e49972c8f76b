// A from/to tween that designers put on an object: when the component starts, the value is set
// to `from` and tweened to `to`; when the tween completes the component disables itself (an
// endless loop never does). It runs once: enabling it again does not restart it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

class SDoTween : public engine::Component {
 public:
  engine::Vector3 from{0, 0, 0};
  engine::Vector3 to{0, 0, 0};
  engine::Ease easeType = engine::Ease::Linear;
  float duration = 1;
  float delay = 0;  // applied only when > 0
  bool ignoreScale = true;
  bool isLoop = false;
  engine::LoopType loopType = engine::LoopType::Restart;
  int loopCount = -1;  // -1: endless

  void Start() override;
  void OnDestroy() override;

  const engine::TweenHandle& tween() const { return tween_; }

 protected:
  virtual void SetValue(engine::Vector3 value) = 0;
  // Creates the tween towards `to`.
  virtual engine::TweenHandle Tween() = 0;
  virtual engine::Vector3 Value() const = 0;

 private:
  engine::TweenHandle tween_;
};
