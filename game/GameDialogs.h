// The level-end dialogs the slot bar opens: the win dialog with the lit stars, the revive offer
// on the first full bar and the lose dialog on the second. The dialogs are pages of the
// screens layer, which plugs its openers in at start-up (Use); without them (developer scenes,
// core tests) each request is only logged with its arguments.
#pragma once

#include <functional>

class GameDialogs {
 public:
  struct Openers {
    std::function<void(int star)> win;
    std::function<void()> lose;
    std::function<void()> revive;
  };

  // Replaces the openers; empty members fall back to logging.
  static void Use(Openers openers);
  static void ShowWin(int star);
  static void ShowLose();
  static void ShowRevive();
};
