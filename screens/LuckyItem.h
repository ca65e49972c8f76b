// One prize of the lucky spin: an item type and amount with its weight in the draw. Built
// from a "SpinData" row {"ItemId", "Amount", "Weight"}.
#pragma once

#include <cstdint>
#include <span>

#include "engine/json/JToken.h"
#include "foundation/common/IRandomItem.h"
#include "game/ItemType.h"

namespace engine {
class Random;
}

namespace UI {

class LuckyItem : public IRandomItem {
 public:
  LuckyItem() = default;
  LuckyItem(ItemType id, int amount, int weight) : ItemId(id), Amount(amount), weight_(weight) {}
  // A missing or mistyped member reads as 0 (None for the item).
  static LuckyItem FromJson(const QPlugin::Data::Json::JTokenPtr& row);

  std::int32_t Weight() const override { return weight_; }

  // The weighted draw: r uniform in [0, total); the first prize i with s <= r < s + weight(i)
  // (s the sum of the weights before it) wins. -1 when the weights add up to 0 or less.
  // Negative weights count as 0.
  static int Draw(std::span<const LuckyItem> items, engine::Random& random);

  ItemType ItemId = ItemType::None;
  int Amount = 0;

 private:
  int weight_ = 0;
};

}  // namespace UI
