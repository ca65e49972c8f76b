// The level-end dialogs the slot bar opens. For now each only logs the request with its
// arguments; the page stack and level-end screens make them real dialogs.
#pragma once

namespace UI {
struct WinDialog {
  static void Show(int star);
};
struct LoseDialog {
  static void Show();
};
}  // namespace UI

struct ReviveDialog {
  static void Show();
};
