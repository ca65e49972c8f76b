// The wait layer shown while a network or ad request runs: Show() makes it active but
// transparent and, after 1 s of real time, fades it in (0.1 s); Hide() hides it and cancels
// a pending fade-in. Disabling it by any means leaves it transparent for the next Show.
// There is no time-out. Placed in a scene; nothing creates it on demand.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/common/Singleton.h"

namespace UI {

class WaitTip : public Singleton<WaitTip> {
 public:
  // Logged and nothing happens while no wait layer exists.
  static void Show();
  static void Hide();

  void Awake() override;
  void OnDisable() override;

  engine::Ref<engine::ui::CanvasGroup> CanvasGroup;

 private:
  engine::Task DelayedShow();
  void Quiet();
};

}  // namespace UI
