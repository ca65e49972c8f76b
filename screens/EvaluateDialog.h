// The rating prompt "UI/EvaluateDialog": the player picks one to five stars on its row
// (StarGroup, five when it opens); a rating above 3 asks the Android side for the store review;
// every rating opens the feedback page.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/StarGroup.h"
#include "screens/LevelDialog.h"

class EvaluateDialog : public UI::LevelDialog {
 public:
  static constexpr int kStars = 5;
  // The page's template (its resource path): ModMenu::OverlayDialog<EvaluateDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/EvaluateDialog";

  static void Show();

  engine::Ref<::StarGroup> StarGroup;
  // The chosen rating (1..5): follows the star row.
  int value = kStars;

  EvaluateDialog() { dialogSound = true; }
  void OnUIShow(const QUI::UIArgs& args) override;
  void OnRateUsBtnClick();
  void SetValue(int v) { value = v; }
};
