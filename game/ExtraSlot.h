// Buying the eighth slot of the bar with a rewarded video: the add-slot dialog's ad button.
// Only a video watched to the end pays; the slot lasts until the next level start.
#pragma once

struct ExtraSlot {
  static constexpr int kLength = 8;
  static void BuyWithVideo();
};
