// The shared start of the from/to tweens.
#include "ui/tween/SDoTween.h"

#include "engine/core/Ref.h"

void SDoTween::Start() {
  // Set before the tween is made, so the object already waits at `from` while a delay runs.
  SetValue(from);
  tween_ = Tween();
  tween_.SetEase(easeType);
  if (ignoreScale) tween_.SetUpdate(true);
  if (delay > 0) tween_.SetDelay(delay);
  if (isLoop) tween_.SetLoops(loopCount, loopType);
  // Completion goes through a Ref that is tested before use.
  engine::Ref<SDoTween> self(this);
  tween_.OnComplete([self] {
    if (SDoTween* t = self.Get()) t->SetEnabled(false);
  });
}

void SDoTween::OnDestroy() {
  tween_.Kill();
}
