// Fades the screen in from black when its page is shown (unless `onlyOnResume`) and when the
// page becomes the current one again after a covering page closed. Returning from a dialog
// of the same page does not fade. It sits on the root object of a page template; the page
// stack calls the handlers.
#pragma once

#include "ui/UIBehaviour.h"

class UIFadeIn : public QUI::UIBehaviour {
 public:
  // Defined beside the registration, so that registering the type links its file.
  ~UIFadeIn() override;
  bool onlyOnResume = false;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
};
