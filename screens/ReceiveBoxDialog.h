// The treasure box's reward "UI/ReceiveBoxDialog": 100 coins.
#pragma once

#include "ui/UIBehaviour.h"

namespace UI {

class ReceiveBoxDialog : public QUI::UIBehaviour {
 public:
  static constexpr int kCoins = 100;
  static void Show();
  void ReceiveOnClick();
};

}  // namespace UI
