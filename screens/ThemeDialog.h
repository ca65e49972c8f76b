// The entry of the skins and themes dialog. Only the entry is here so far: the page itself comes with its own
// screen; until then Show logs that it was asked for.
#pragma once

struct ThemeDialog {
  static void Show();
};
