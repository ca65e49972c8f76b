// A live amount of one item type (the coin counter, a prop button's badge): shown at once
// while enabled and again on every change; the `add` object shows while the amount is 0 or
// less. For the three props the button's second child shows while the level played is
// below the prop's unlock level (undo 2, hint 3, shuffle 4) and its third child from then on.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ItemType.h"
#include "ui/UIBehaviour.h"

namespace UI {

class ItemAmount : public QUI::UIBehaviour {
 public:
  int itemType = static_cast<int>(ItemType::Coin);
  engine::Ref<engine::ui::Text> amountText;
  engine::Ref<engine::ui::Text> cost;
  engine::Ref<engine::Object> add;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnUIShow(const QUI::UIArgs& args) override;
  void OnClick() {}

  // The level from which a prop is unlocked (0 for the other types).
  static int UnlockLevel(ItemType type);

 private:
  ItemType Type() const { return static_cast<ItemType>(itemType); }
  void ShowAmount();
  int listener_ = 0;
};

}  // namespace UI
