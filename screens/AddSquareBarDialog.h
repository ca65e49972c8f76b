// The extra-slot dialog "UI/AddSquareBarDialog": its video button buys the bar's eighth slot
// for the rest of the level (only a video watched to the end pays).
#pragma once

#include "screens/LevelDialog.h"

namespace UI {

class AddSquareBarDialog : public LevelDialog {
 public:
  static void Show();

  AddSquareBarDialog() { dialogSound = true; }
  void OnAdClick();
  void OnCloseClick() { Close(); }
};

}  // namespace UI
