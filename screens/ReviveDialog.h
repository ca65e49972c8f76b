// The revive offer "UI/ReviveDialog", opened on the first full bar of an attempt: three
// tiles back by a watched video or for 300 coins; closing it loses the level.
#pragma once

#include "screens/LevelDialog.h"

class ReviveDialog : public UI::LevelDialog {
 public:
  static constexpr int kReviveCoins = 300;
  static void Show();

  void Revive();
  void ReviveCoin();
  void Close();

 private:
  void DoRevive();
};
