// The base of the dialogs that interrupt or end a level: while open they hold the level
// (UI::GameBoard::HoldLevel), and they share the attempt count with its full-screen ad and
// the home, again and next actions.
#pragma once

#include <string>

#include "ui/UIBehaviour.h"

namespace UI {

class LevelDialog : public QUI::UIBehaviour {
 public:
  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;

  // One more finished attempt; with k = InterIntervalAfterGame, an interstitial at
  // `placement` is requested when k ≠ 0 and the count is a multiple of k.
  static void CountAttempt(const std::string& placement);
  // Back to the main board (closing the in-game page and everything above the board).
  static void GoHome();
  // Home, then level `level` on a new in-game page.
  static void Play(int level);
  // The level being played (0 without one).
  static int CurrentLevel();

 protected:
  // Closes this dialog's own group.
  void Close();
  // "Audio/dialog" on open and close (the pause, rating and item dialogs).
  bool dialogSound = false;
};

}  // namespace UI
