// Stretches a UI rectangle over the fitted game area (UI::ScreenFit), each side either to the
// game area's edge or, when its ExtendTo... flag is off, to the safe area's edge. Applied when
// enabled and whenever the rectangle's size changes; nothing without a fit or a parent.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace UI {

class FullScreen : public engine::ui::UIBehaviour {
 public:
  bool ExtendToTop = true;
  bool ExtendToBottom = true;
  bool ExtendToLeft = true;
  bool ExtendToRight = true;

  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
  // The stretch, as enabling runs it.
  void Apply();

 private:
  bool applying_ = false;  // its own size change comes back as a notice
};

}  // namespace UI
