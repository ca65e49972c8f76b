// End-of-state detection.
#include "ui/motion/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/template/ComponentRegistry.h"

// Watches the normalized time of layer 0 and calls the handler on the first frame that counts as
// ended; the flag then blocks repeats until a frame that does not.
void AnimatorCheckEnd::Start() {
  if (!animator) animator = GetComponent<engine::ui::Animator>();
}

void AnimatorCheckEnd::Update() {
  engine::ui::Animator* a = animator.Get();
  if (a == nullptr) return;
  const engine::ui::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(0);
  const float t = state.normalizedTime;
  // From 0.7 to 1.1 the 90 % window is skipped, but the whole part grows by 1, so the end is still
  // seen. From 0.95 to 1.02 it also counts as ended, and the flag prevents a second report.
  const bool ended =
      t - std::trunc(t) >= 0.9f || std::trunc(t) - std::trunc(_lastNormalizedTime) >= 1;
  if (ended && !thisAnimAlreadyEnd) {
    thisAnimAlreadyEnd = true;
    const auto clips = a->GetCurrentAnimatorClipInfo(0);
    if (OnAnimatorStateEnd)
      OnAnimatorStateEnd(state, clips.empty() ? engine::ui::AnimationClipPtr() : clips[0].clip);
  } else if (!ended) {
    thisAnimAlreadyEnd = false;
  }
  _lastNormalizedTime = t;
}

ENGINE_COMPONENT(AnimatorCheckEnd, "AnimatorCheckEnd")
    .field("animator", &AnimatorCheckEnd::animator);
