// The free-props dialog "UI/FreePropsDialog": shows the three props; it holds the level while
// open and sounds "Audio/dialog" on open and close.
#pragma once

#include "screens/LevelDialog.h"

namespace UI {

class FreePropsDialog : public LevelDialog {
 public:
  static void Show();
  FreePropsDialog();
  void OnCloseClick() { Close(); }
};

}  // namespace UI
