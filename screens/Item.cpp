/*
 * Connects an item and its amount to the common service, which holds the player's stock, and to
 * the icon atlas. The object itself is only a value: consuming or granting it leaves its Amount
 * unchanged.
 */
#include "screens/Item.h"

#include <string>

#include "game/Services.h"
#include "screens/AudioManager.h"
#include "screens/SpriteLoad.h"

namespace UI {

Item Item::FromJson(const QPlugin::Data::Json::JTokenPtr& row) {
  // A null row is accepted too and gives type number 0 with amount 0.
  auto read = [&](const char* key) {
    auto v = row ? row->At(key) : nullptr;
    return v ? v->OptInt(0) : 0;
  };
  return Item(read("ItemId"), read("Amount"));
}

engine::ui::SpritePtr Item::GetIcon(ItemType type) {
  return LoadSprite("Atlas/Item#i_item_" + std::to_string(static_cast<int>(type)));
}

int Item::NowAmount() const {
  return Services::Common().GetItemAmount(Type);
}

void Item::ConsumeThis(const std::function<void(bool)>& onDone) const {
  Services::Common().ConsumeItem(Type, Amount, onDone);
}

void Item::GetThis() const {
  Services::Common().ChangeItemAmount(Type, Amount);
  if (Type == ItemType::Coin) AudioManager::PlaySfx("Audio/getmoney");
}

}  // namespace UI
