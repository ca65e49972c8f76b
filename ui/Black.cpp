/*
 * Fades a black layer in and out with one tween sequence on its canvas group's alpha. Both fades
 * get the layer from Need, call Restart, then append their tweens and callbacks. Awake leaves the
 * object inactive, Restart activates it, and the last callback switches it off again.
 */
#include "ui/Black.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace UI {

void Black::Awake() {
  Singleton<Black>::Awake();
  object().SetActive(false);
}

Black* Black::Need(const char* what) {
  Black* black = Ins();
  if (!black) engine::LogError(std::string("[Black] ") + what + ": there is no black layer");
  return black;
}

void Black::Restart(float alpha) {
  // The previous sequence goes first, so that two fades do not drive the same alpha.
  _seq.Kill(false);
  object().SetActive(true);
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
  _seq = engine::tweens::NewSequence();
  // A page fade is not game time: it runs on real time, so a pause that comes while it runs
  // (the game's time scale set to 0) does not freeze the screen part black.
  _seq.SetUpdate(true);
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
  Black* black = Need("FadeIn");
  if (!black) return;
  black->Restart(1);
  // The callback runs later, when the object may be gone, so it checks a Ref instead of keeping a
  // raw pointer.
  engine::Ref<engine::Object> self(&black->object());
  black->_seq.Append(engine::tweens::Fade(black->canvasGroup.Get(), 0, duration))
      .AppendCallback([self, onFadeIn = std::move(onFadeIn)] {
        // Hidden before onFadeIn runs; otherwise a new fade started from that callback would be
        // switched off right after its Restart.
        if (engine::Object* o = self.Get()) o->SetActive(false);
        if (onFadeIn) onFadeIn();
      });
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut,
                      std::function<void()> onFadeIn) {
  Black* black = Need("FadeOutIn");
  if (!black) return;
  black->Restart(0);
  engine::Ref<engine::Object> self(&black->object());
  engine::ui::CanvasGroup* group = black->canvasGroup.Get();
  // onFadeOut runs between the two halves, while the layer is fully opaque; a duration of 0.6
  // gives 0.3 each way.
  black->_seq.Append(engine::tweens::Fade(group, 1, duration * 0.5f))
      .AppendCallback([onFadeOut = std::move(onFadeOut)] {
        if (onFadeOut) onFadeOut();
      })
      .Append(engine::tweens::Fade(group, 0, duration * 0.5f))
      .AppendCallback([self, onFadeIn = std::move(onFadeIn)] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
        if (onFadeIn) onFadeIn();
      });
}

}  // namespace UI

ENGINE_COMPONENT(UI::Black, "Black").field("canvasGroup", &UI::Black::canvasGroup);
