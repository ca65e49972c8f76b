// A full-screen black layer for fade transitions between pages. Placed in a scene; it hides
// itself when created. A new fade kills the running one without its callbacks. Fades run on
// game time, except one started while the time scale is 0, which runs on real time so that
// it cannot leave the screen black.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/common/Singleton.h"

namespace UI {

class Black : public Singleton<Black> {
 public:
  // From fully black to clear over `duration`, then hidden and `onFadeIn`.
  static void FadeIn(float duration, std::function<void()> onFadeIn = {});
  // To black over half of `duration` (then `onFadeOut`), back to clear over the other half,
  // then hidden and `onFadeIn`.
  static void FadeOutIn(float duration, std::function<void()> onFadeOut = {},
                        std::function<void()> onFadeIn = {});

  void Awake() override;

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

 private:
  static Black* Need(const char* what);
  void Restart(float alpha);
  engine::SequenceHandle _seq;
};

}  // namespace UI
