// Shakes a UI rectangle when clicked (bind Click to a button in a template). A click during a
// shake cuts it short: the rectangle snaps back to anchored (0, 0) before the new shake.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

class ClickToShake : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> tran;
  engine::TweenHandle tweener;  // the running shake, or none

  void Click();
  void OnDestroy() override;
};
