// The remove-ads window "UI/NoAdDialog": a video watched to the end starts a remove-ads
// window (AdService::AddRemoveAdsTime) and closes the dialog.
#pragma once

#include "ui/UIBehaviour.h"

namespace UI {

class NoAdDialog : public QUI::UIBehaviour {
 public:
  // Overlays "UI/AlphaBg" and "UI/NoAdDialog" on the menu root.
  static void Show();

  void OnWatchClick();
  void OnCloseClick();
};

}  // namespace UI
