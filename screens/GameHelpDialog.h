// The game's help dialog "UI/GameHelpDialog": how the tiles and the bar work.
#pragma once

#include "ui/UIBehaviour.h"

class GameHelpDialog : public QUI::UIBehaviour {
 public:
  static void Show();
  void OnUIClose() override;
  void OnCloseClick();
};
