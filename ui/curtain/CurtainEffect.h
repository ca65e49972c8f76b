// Opens or closes a UI rectangle like a curtain along one axis: it jumps to a start position
// and size, then approaches the target position and size, interpolating from where it stands
// with a growing fraction (fast at first, easing in), and lands exactly on the target after
// `tweenTime` seconds of game time. An axis whose target position or start size is exactly 0
// counts as not configured. Positions are set as the local position and read back as the
// anchored position; sizes keep the current anchors.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"

class CurtainEffect : public engine::Component {
 public:
  enum class EffectType : int { Horizontal = 0, Vertical = 1 };

  float tweenTime = 1;
  EffectType _EffectType = EffectType::Vertical;
  float origin_pos_y = 0, origin_height = 0;
  float tar_pos_y = 0, tar_height = 0;
  float origin_pos_x = 0, origin_width = 0;
  float tar_pos_x = 0, tar_width = 0;
  engine::Ref<engine::ui::RectTransform> _rect;

  void Awake() override;
  void OnDisable() override;  // the engine stops its tasks: nothing runs any more
  // Starts the effect of the configured axis (a running one restarts from its start).
  void DoCurtainEffect();
  bool isRunning() const;

 private:
  engine::Task Run(engine::ui::RectTransform::Axis axis);
  // The running task of each axis, none once it ended or was stopped.
  engine::TaskHandle horizontal_, vertical_;
  bool horizontalEnded_ = false, verticalEnded_ = false;
};
