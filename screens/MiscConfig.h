// Small settings of the screens, read once on first use from the "MiscConfig" text resource
// (rows of {"Key", "Value"}): the coins a watched video pays and the lucky spins a day.
#pragma once

namespace UI {

struct MiscConfig {
  static int AdToCoin();
  static int SpinCount();
  static void Load();
};

}  // namespace UI
