// A vertical curtain variant that approaches its target by a fixed tenth of the distance each
// frame (Normal), or, in `Reapeat`, keeps nudging the rectangle towards the target from below
// and towards the start from above. Started only by name ("DoCurtainEffect": an animation
// event or a message); nothing in the game calls it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"

enum class CurtainEffectType : int { Normal = 0, Reapeat = 1 };

class CurtainEffectAuto : public engine::Component {
 public:
  float origin_pos_y = 0, origin_height = 0;
  float tar_pos_y = 0, tar_height = 0;
  CurtainEffectType _CurtainEffectType = CurtainEffectType::Normal;
  engine::Ref<engine::ui::RectTransform> _rect;

  void Awake() override;
  // The entry reached by name only (registered as "DoCurtainEffect").
  void DoCurtainEffect();

 private:
  engine::Task NormalTask();
  engine::Task RepeatTask();
};
