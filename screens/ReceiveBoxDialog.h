// The treasure box's reward "UI/ReceiveBoxDialog": 100 coins.
#pragma once

#include <string_view>

#include "ui/UIBehaviour.h"

namespace UI {

class ReceiveBoxDialog : public QUI::UIBehaviour {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<ReceiveBoxDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/ReceiveBoxDialog";

  static constexpr int kCoins = 100;
  static void Show();
  void ReceiveOnClick();
};

}  // namespace UI
