/*
 * Polls the remaining clock fraction from DataController and passes it to the bar and its stars
 * each time more than t seconds have gathered. GetStars counts the stars' IsShow flags as they
 * stand and does not refresh them.
 */
#include "game/ProgressBar.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/DataController.h"

ENGINE_COMPONENT(ProgressBar, "ProgressBar")
    .field("sliderfg", &ProgressBar::sliderfg)
    .field("Stars", &ProgressBar::Stars)
    .field("t", &ProgressBar::t);

void ProgressBar::Update() {
  T += world().time().deltaTime;
  if (T > t) {
    T = 0;
    RefreshView(DataController::Instance()->GetTimePer());
  }
}

void ProgressBar::RefreshView(float value) {
  if (engine::ui::Image* fg = sliderfg.Get()) {
    if (std::fabs(fg->fillAmount() - value) > 1e-6f) {
      // The running fill tween is stopped first, so two tweens never pull the bar towards
      // different values.
      engine::tweens::KillTweens(fg);
      engine::tweens::FillAmount(fg, value, 0.1f);
    }
  }
  for (auto& s : Stars)
    if (s) s->CheckShowStar(value);
}

int ProgressBar::GetStars() const {
  int n = 0;
  for (auto& s : Stars)
    if (s && s->IsShow) ++n;
  return n;
}
