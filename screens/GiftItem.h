// One row of the gift table "GiftData": an item and its amount.
#pragma once

#include "engine/json/JToken.h"
#include "game/ItemType.h"

namespace UI {

struct GiftItem {
  ItemType ItemId = ItemType::None;
  int Amount = 0;
  // A missing or mistyped member reads as 0 (None for the item).
  static GiftItem FromJson(const QPlugin::Data::Json::JTokenPtr& row);
};

}  // namespace UI
