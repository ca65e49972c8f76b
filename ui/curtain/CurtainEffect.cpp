// The curtain effect.
#include "ui/curtain/CurtainEffect.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/curtain/CurtainAxis.h"

void CurtainEffect::Awake() {
  if (!_rect) _rect = GetComponent<engine::ui::RectTransform>();
}

void CurtainEffect::OnDisable() {
  // Makes isRunning answer false after a disable, even if a run never reached its own clean-up.
  horizontal_ = vertical_ = {};
}

bool CurtainEffect::isRunning() const {
  return horizontal_ || vertical_;
}

void CurtainEffect::DoCurtainEffect() {
  if (!_rect) _rect = GetComponent<engine::ui::RectTransform>();
  if (_EffectType == EffectType::Vertical) {
    // A target position or origin size of 0 counts as not set. The return comes before StopTask,
    // so a run in progress goes on.
    if (tar_pos_y == 0 || origin_height == 0) return;
    // Each axis has its own handle, so restarting one leaves a run on the other alone.
    StopTask(vertical_);
    // Run can finish inside StartTask, before its handle is stored. The flag reveals that, and an
    // empty handle is kept instead of a finished one.
    verticalEnded_ = false;
    const engine::TaskHandle h = StartTask(Run(curtain::Axis::Vertical));
    vertical_ = verticalEnded_ ? engine::TaskHandle{} : h;  // it may end at once
  } else {
    if (tar_pos_x == 0 || origin_width == 0) return;
    StopTask(horizontal_);
    horizontalEnded_ = false;
    const engine::TaskHandle h = StartTask(Run(curtain::Axis::Horizontal));
    horizontal_ = horizontalEnded_ ? engine::TaskHandle{} : h;
  }
}

engine::Task CurtainEffect::Run(curtain::Axis axis) {
  const bool vertical = axis == curtain::Axis::Vertical;
  const float originPos = vertical ? origin_pos_y : origin_pos_x;
  const float originSize = vertical ? origin_height : origin_width;
  const float tarPos = vertical ? tar_pos_y : tar_pos_x;
  const float tarSize = vertical ? tar_height : tar_width;
  engine::ui::RectTransform* r = _rect.Get();
  if (r != nullptr) {
    curtain::SetPosition(*r, axis, originPos);
    curtain::SetSize(*r, axis, originSize);
    float timer = 0;
    // With a tweenTime of 0 the loop is skipped and the target is set at once.
    while (timer < tweenTime) {
      timer += world().time().deltaTime;
      const float k = timer / tweenTime;
      curtain::SetPosition(*r, axis, curtain::Lerp(curtain::Position(*r, axis), tarPos, k));
      // Starts from the current value, not the origin, so the motion runs ahead of linear. From 0
      // to 100 at a quarter of tweenTime per frame, the size goes 25, 62.5, about 90.6, 100.
      curtain::SetSize(*r, axis, curtain::Lerp(curtain::Size(*r, axis), tarSize, k));
      co_await engine::NextFrame();
      // Fetched again after each wait, because the rectangle may have been destroyed in between.
      r = _rect.Get();
      if (r == nullptr) break;
    }
    if (r != nullptr) {
      curtain::SetPosition(*r, axis, tarPos);
      curtain::SetSize(*r, axis, tarSize);
    }
  }
  (vertical ? vertical_ : horizontal_) = {};
  (vertical ? verticalEnded_ : horizontalEnded_) = true;
}

// Lists the settings and the entry point; handles and ended flags are run state and stay out.
ENGINE_COMPONENT(CurtainEffect, "CurtainEffect")
    .field("tweenTime", &CurtainEffect::tweenTime)
    .field("_EffectType", &CurtainEffect::_EffectType)
    .field("origin_pos_y", &CurtainEffect::origin_pos_y)
    .field("origin_height", &CurtainEffect::origin_height)
    .field("tar_pos_y", &CurtainEffect::tar_pos_y)
    .field("tar_height", &CurtainEffect::tar_height)
    .field("origin_pos_x", &CurtainEffect::origin_pos_x)
    .field("origin_width", &CurtainEffect::origin_width)
    .field("tar_pos_x", &CurtainEffect::tar_pos_x)
    .field("tar_width", &CurtainEffect::tar_width)
    .method("DoCurtainEffect", &CurtainEffect::DoCurtainEffect);
