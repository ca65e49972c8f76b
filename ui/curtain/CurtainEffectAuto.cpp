// The fixed-fraction curtain.
#include "ui/curtain/CurtainEffectAuto.h"

#include <cmath>

#include "engine/template/ComponentRegistry.h"
#include "ui/curtain/CurtainAxis.h"

namespace {
// Drives one rectangle along the vertical axis by per-frame steps of a tenth of the remaining
// distance. DoCurtainEffect picks one of two tasks; each snaps to its own start, then loops with
// one step per frame. The loops keep no progress of their own: they read the position and size
// back from the rectangle each time, so a change made elsewhere feeds into the next step.
constexpr curtain::Axis kY = curtain::Axis::Vertical;
}

void CurtainEffectAuto::Awake() {
  if (!_rect) _rect = GetComponent<engine::ui::RectTransform>();
}

void CurtainEffectAuto::DoCurtainEffect() {
  if (!_rect) _rect = GetComponent<engine::ui::RectTransform>();
  if (_CurtainEffectType == CurtainEffectType::Normal)
    StartTask(NormalTask());
  else
    StartTask(RepeatTask().Endless());
}

engine::Task CurtainEffectAuto::NormalTask() {
  engine::ui::RectTransform* r = _rect.Get();
  if (r == nullptr) co_return;
  curtain::SetPosition(*r, kY, origin_pos_y);
  curtain::SetSize(*r, kY, origin_height);
  // Fetched again on each pass, because the rectangle can be destroyed while the task waits for
  // the next frame.
  while ((r = _rect.Get()) != nullptr) {
    const float y = curtain::Position(*r, kY);
    // Position alone decides the end. Going from 100 to 0 the steps are 100, 90, 81 and so on,
    // within 0.1 after 66 steps; the duration therefore depends on the frame rate.
    if (std::abs(y - tar_pos_y) <= 0.1f) {
      curtain::SetPosition(*r, kY, tar_pos_y);
      curtain::SetSize(*r, kY, tar_height);
      co_return;
    }
    curtain::SetPosition(*r, kY, curtain::Lerp(y, tar_pos_y, 0.1f));
    curtain::SetSize(*r, kY, curtain::Lerp(curtain::Size(*r, kY), tar_height, 0.1f));
    co_await engine::NextFrame();
  }
}

engine::Task CurtainEffectAuto::RepeatTask() {
  engine::ui::RectTransform* r = _rect.Get();
  if (r == nullptr) co_return;
  curtain::SetPosition(*r, kY, tar_pos_y);
  curtain::SetSize(*r, kY, tar_height);
  while ((r = _rect.Get()) != nullptr) {
    const float y = curtain::Position(*r, kY);
    // Between the two thresholds neither branch runs and the rectangle rests, but the task goes on
    // watching.
    if (y < tar_pos_y - 0.01f) {
      curtain::SetPosition(*r, kY, curtain::Lerp(y, tar_pos_y, 0.1f));
      curtain::SetSize(*r, kY, curtain::Lerp(curtain::Size(*r, kY), tar_height, 0.1f));
    } else if (y > tar_pos_y + 0.01f) {
      curtain::SetPosition(*r, kY, curtain::Lerp(y, origin_pos_y, 0.1f));
      curtain::SetSize(*r, kY, curtain::Lerp(curtain::Size(*r, kY), origin_height, 0.1f));
    }
    co_await engine::NextFrame();
  }
}

ENGINE_COMPONENT(CurtainEffectAuto, "CurtainEffectAuto")
    .field("origin_pos_y", &CurtainEffectAuto::origin_pos_y)
    .field("origin_height", &CurtainEffectAuto::origin_height)
    .field("tar_pos_y", &CurtainEffectAuto::tar_pos_y)
    .field("tar_height", &CurtainEffectAuto::tar_height)
    .field("_CurtainEffectType", &CurtainEffectAuto::_CurtainEffectType)
    .method("DoCurtainEffect", &CurtainEffectAuto::DoCurtainEffect);
