// The lose dialog "UI/LoseDialog": the attempt is over; home or again.
#pragma once

#include "screens/LevelDialog.h"

namespace UI {

class LoseDialog : public LevelDialog {
 public:
  static void Show();

  void OnUIShowArgs();
  void OnHomeClick();
  void OnAgainClick();
  void OnThemeClick();
  void OnSpinClick();

 private:
  int level_ = 0;
};

}  // namespace UI
