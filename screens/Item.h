// An item and its amount, as rewards, prices and gift rows carry them. The icon is the "Item"
// atlas's sprite "i_item_<type number>".
#pragma once

#include <functional>

#include "engine/json/JToken.h"
#include "engine/ui/Sprite.h"
#include "game/ItemType.h"

namespace UI {

class Item {
 public:
  Item(ItemType type, int amount) : Type(type), Amount(amount) {}
  Item(int itemNumber, int amount) : Item(static_cast<ItemType>(itemNumber), amount) {}
  // A row with "ItemId" (the type's number) and "Amount"; missing members read as 0.
  static Item FromJson(const QPlugin::Data::Json::JTokenPtr& row);

  ItemType Type;
  int Amount;

  static engine::ui::SpritePtr GetIcon(ItemType type);
  engine::ui::SpritePtr Icon() const { return GetIcon(Type); }
  // The amount of this item's type the player holds.
  int NowAmount() const;
  // Takes Amount of the type; onDone(false) when the player holds less.
  void ConsumeThis(const std::function<void(bool)>& onDone) const;
  // Grants Amount of the type ("Audio/getmoney" for coins).
  void GetThis() const;
};

}  // namespace UI
