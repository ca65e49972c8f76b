// The extra-slot dialog "UI/AddSquareBarDialog": its video button buys the bar's eighth slot
// for the rest of the level (only a video watched to the end pays).
#pragma once

#include <string_view>

#include "screens/LevelDialog.h"

namespace UI {

class AddSquareBarDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<AddSquareBarDialog>(…) opens
  // it.
  static constexpr std::string_view kPage = "UI/AddSquareBarDialog";

  static void Show();

  AddSquareBarDialog() { dialogSound = true; }
  void OnAdClick();
  void OnCloseClick() { Close(); }
};

}  // namespace UI
