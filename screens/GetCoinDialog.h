// The coin dialog "UI/GetCoinDialog": its video button (an AdButton) pays AdToCoin coins.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/LevelDialog.h"

namespace UI {

class GetCoinDialog : public LevelDialog {
 public:
  static void Show();
  engine::Ref<engine::ui::Text> countText;

  GetCoinDialog() { dialogSound = true; }
  void OnUIShowArgs();
  void OnCloseClick() { Close(); }
};

}  // namespace UI
