// The entry of the shop dialog (opened on a tab of an item type). Only the entry is here so far: the page itself comes with its own
// screen; until then Show logs that it was asked for.
#pragma once

#include "game/ItemType.h"

namespace UI {

struct ShopDialog {
  static void Show(ItemType type);
};

}  // namespace UI
