// Reports once per play-through of the animator's current state (layer 0) that it has ended:
// at 90 % of the state, or when a loop boundary was crossed since the last frame.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

class AnimatorCheckEnd : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> animator;  // none: the animator of the same object
  std::function<void(const engine::ui::AnimatorStateInfo&, const engine::ui::AnimationClipPtr&)>
      OnAnimatorStateEnd =
          [](const engine::ui::AnimatorStateInfo&, const engine::ui::AnimationClipPtr&) {};
  float _lastNormalizedTime = 0;
  bool thisAnimAlreadyEnd = false;

  void Start() override;
  void Update() override;
};
