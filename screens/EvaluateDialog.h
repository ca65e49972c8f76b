// The rating prompt "UI/EvaluateDialog": five stars preset; a rating above 3 asks the
// Android side for the store review; every rating opens the feedback page.
#pragma once

#include <string_view>

#include "screens/LevelDialog.h"

class EvaluateDialog : public UI::LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<EvaluateDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/EvaluateDialog";

  static void Show();

  // The chosen rating (1..5), 5 when it opens.
  int value = 5;

  EvaluateDialog() { dialogSound = true; }
  void OnRateUsBtnClick();
  void SetValue(int v) { value = v; }
};
