// Slides a dialog in when the component starts (from the right or from below, with an
// overshooting ease on unscaled time) and out again on Back(), after which the dialog's group
// is closed. Closing is left to the page stack, which plugs its handler in at start-up
// (SetBackHandler); a second Back() while the dialog slides out does nothing, so a dialog is
// closed once however often its close button is pressed.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

enum class DialogTweenType : int { FromRight = 0, FromBottom = 1 };

class DialogTween : public engine::Component {
 public:
  DialogTweenType tweenType = DialogTweenType::FromRight;
  float offset = 1100;
  float duration = 0.3f;
  engine::Ease ease = engine::Ease::OutBack;
  engine::Ref<engine::Object> target;  // none: this object
  float delay = 0;

  void Start() override;
  void OnDestroy() override;
  // Slides out, then closes the dialog (see SetBackHandler).
  void Back();
  bool isBacking() const { return backing_; }

  // What closes a dialog once its slide-out has ended: given the DialogTween's object (the
  // dialog instance). With none set, the slide-out only logs that nothing closed it.
  using BackHandler = std::function<void(engine::Object& dialog)>;
  static void SetBackHandler(BackHandler handler);

 private:
  engine::TweenHandle tween_;
  bool backing_ = false;
};
