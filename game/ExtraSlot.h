// Buying the eighth slot of the bar with a rewarded video: the add-slot dialog's ad button.
// Only a video watched to the end pays; the slot lasts until the next level start.
#pragma once

namespace engine {
class Object;
}

struct ExtraSlot {
  static constexpr int kLength = 8;
  // `dialog` is the add-slot dialog's object: closed after the purchase if still open.
  static void BuyWithVideo(engine::Object* dialog);
};
