/*
 * Reads a prize from a config row and picks one from a list by weight, returning its index rather
 * than the prize itself.
 */
#include "screens/LuckyItem.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace UI {

LuckyItem LuckyItem::FromJson(const QPlugin::Data::Json::JTokenPtr& row) {
  if (!row) return {};
  auto read = [&](const char* key) {
    auto v = row->At(key);
    return v ? v->OptInt(0) : 0;
  };
  return LuckyItem(static_cast<ItemType>(read("ItemId")), read("Amount"), read("Weight"));
}

int LuckyItem::Draw(std::span<const LuckyItem> items, engine::Random& random) {
  std::int64_t total = 0;
  for (const LuckyItem& item : items) total += std::max(item.Weight(), 0);
  if (total <= 0) return -1;
  const int r = random.Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
  std::int64_t s = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const int w = std::max(items[i].Weight(), 0);
    // With weights 2, 0, 3 and r = 2, the range [0, 2) misses, the zero weight gives an empty
    // range, and [2, 5) wins index 2.
    if (s <= r && r < s + w) return static_cast<int>(i);
    s += w;
  }
  return -1;
}

}  // namespace UI
