// The coin dialog "UI/GetCoinDialog": its video button (an AdButton) pays AdToCoin coins.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/LevelDialog.h"

namespace UI {

class GetCoinDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<GetCoinDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/GetCoinDialog";

  static void Show();
  engine::Ref<engine::ui::Text> countText;

  GetCoinDialog() { dialogSound = true; }
  void OnUIShowArgs();
  void OnCloseClick() { Close(); }
};

}  // namespace UI
