// What the screens plug into the layers below at start-up: the level-end dialogs the slot
// bar opens, the ad, daily-counter, sign-in and spin services of the service registry, and
// the account and QR-code dialogs the login code opens.
// Installing twice is harmless.
#pragma once

namespace UI {

struct ScreenServices {
  static void Install();
};

}  // namespace UI
