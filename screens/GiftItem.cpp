/*
 * Turns one JSON row into a gift; a null row gives None with amount 0.
 */
#include "screens/GiftItem.h"

namespace UI {

GiftItem GiftItem::FromJson(const QPlugin::Data::Json::JTokenPtr& row) {
  if (!row) return {};
  auto read = [&](const char* key) {
    auto v = row->At(key);
    return v ? v->OptInt(0) : 0;
  };
  return GiftItem{static_cast<ItemType>(read("ItemId")), read("Amount")};
}

}  // namespace UI
