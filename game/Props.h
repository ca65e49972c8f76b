// One prop offer of the shop: its price (from the data controller's price table, read when
// it starts), the item it sells and how many of it one purchase adds ("x" and the quantity).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ItemType.h"

class Props : public engine::Component {
 public:
  // The offer that started last.
  static Props* _ins() { return ins_.Get(); }

  engine::Ref<engine::ui::Text> PriceText;
  int buyCoin = 0;
  ItemType itemType = ItemType::None;
  engine::Ref<engine::ui::Text> PorpNumText;
  int buyNum = 1;

  void Start() override;

 private:
  static inline engine::Ref<Props> ins_;
};
