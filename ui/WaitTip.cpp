/*
 * Drives the single wait layer through static calls. At rest the layer is inactive, with alpha 0
 * and no task or tween; Quiet restores the last three on Awake and on each disable.
 */
#include "ui/WaitTip.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/UiTweens.h"

namespace UI {

void WaitTip::Awake() {
  Singleton<WaitTip>::Awake();
  Quiet();  // transparent from the start, whatever the template's alpha
  object().SetActive(false);
}

void WaitTip::Show() {
  WaitTip* tip = Ins();
  if (!tip) {
    engine::LogError("[WaitTip] Show: there is no wait layer");
    return;
  }
  // Activated first, since the disabled layer has had its tasks stopped; alpha is still 0, so
  // nothing shows during the delay.
  tip->object().SetActive(true);
  tip->StartTask(tip->DelayedShow());
}

void WaitTip::Hide() {
  WaitTip* tip = Ins();
  if (!tip) {
    engine::LogError("[WaitTip] Hide: there is no wait layer");
    return;
  }
  tip->object().SetActive(false);
  tip->StopAllTasks();
  engine::tweens::KillTweens(tip->CanvasGroup.Get());
}

void WaitTip::OnDisable() {
  Quiet();
}

void WaitTip::Quiet() {
  // Stops a fade that is still waiting; the tween kill below stops one already begun, which would
  // raise alpha again.
  StopAllTasks();
  if (engine::ui::CanvasGroup* group = CanvasGroup.Get()) {
    engine::tweens::KillTweens(group);
    group->SetAlpha(0);
  }
}

engine::Task WaitTip::DelayedShow() {
  co_await engine::WaitRealSeconds(1);
  object().SetActive(true);
  engine::tweens::Fade(CanvasGroup.Get(), 1, 0.1f).SetUpdate(true);
}

}  // namespace UI

ENGINE_COMPONENT(UI::WaitTip, "WaitTip").field("CanvasGroup", &UI::WaitTip::CanvasGroup);
