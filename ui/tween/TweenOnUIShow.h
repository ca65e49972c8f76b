// Replays the page's own tweens each time the page is shown (a reused instance too): every
// reversible tween on the same object (position, rotation, scale, alpha, colour, width,
// height, slider, text, volume, transform) is reset to its beginning and played forward.
// It sits on the root object of a page template; the page stack calls OnUIShow.
#pragma once

#include "ui/UIBehaviour.h"

class TweenOnUIShow : public QUI::UIBehaviour {
 public:
  // Defined beside the registration, so that registering the type links its file.
  ~TweenOnUIShow() override;
  void OnUIShow(const QUI::UIArgs& args) override;
};
