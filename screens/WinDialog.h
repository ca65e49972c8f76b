// The win dialog "UI/WinDialog": records the stars (saved at once), unlocks skins and themes
// by level, may offer the rating prompt; home, again and next.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "screens/LevelDialog.h"

namespace UI {

class WinDialog : public LevelDialog {
 public:
  // The level was won with `star` stars (0..3).
  static void Show(int star);

  // The lit stars of the panel, shown one per star won.
  std::vector<engine::Ref<engine::Object>> stars;

  void OnUIShowArgs(int star);
  void OnHomeClick();
  void OnAgainClick();
  void OnNextClick();
  void OnThemeClick();
  void OnSpinClick();

 private:
  int level_ = 0;
};

}  // namespace UI
