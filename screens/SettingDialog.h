// The entry of the settings dialog. Only the entry is here so far: the page itself comes with its own
// screen; until then Show logs that it was asked for.
#pragma once

namespace UI {

struct SettingDialog {
  static void Show();
};

}  // namespace UI
