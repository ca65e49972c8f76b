// One item drawn as its icon at native size and "x<amount>" (the reward grid's cell).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Item.h"

namespace UI {

class ItemIcon : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> amountText;
  std::string amountPrefix = "x";

  void SetItem(const Item& item);
};

}  // namespace UI
