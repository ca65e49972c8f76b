/*
 * Keeps a counter in step with the player's stock of one item type. A listener registered in
 * OnEnable and removed in OnDisable calls ShowAmount on changes, while Start sets the price and
 * the locked or unlocked look once.
 */
#include "screens/ItemAmount.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "game/Services.h"

ENGINE_COMPONENT(UI::ItemAmount, "ItemAmount")
    .field("itemType", &UI::ItemAmount::itemType)
    .field("amountText", &UI::ItemAmount::amountText)
    .field("cost", &UI::ItemAmount::cost)
    .field("add", &UI::ItemAmount::add)
    .method("OnClick", &UI::ItemAmount::OnClick);

namespace UI {

int ItemAmount::UnlockLevel(ItemType type) {
  switch (type) {
    case ItemType::Revoke:
      return 2;
    case ItemType::Tips:
      return 3;
    case ItemType::Refresh:
      return 4;
    default:
      return 0;
  }
}

void ItemAmount::OnEnable() {
  engine::Ref<ItemAmount> self(this);
  listener_ = Services::Common().AddItemChange(Type(), [self] {
    if (ItemAmount* a = self.Get()) a->ShowAmount();
  });
  // The listener reports only later changes, so the present amount is drawn here.
  ShowAmount();
}

void ItemAmount::OnDisable() {
  // Removal looks up the listener by type as well as id, so itemType must not change while the
  // component is enabled.
  Services::Common().RemoveItemChange(Type(), listener_);
  listener_ = 0;
}

void ItemAmount::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  ShowAmount();
}

void ItemAmount::ShowAmount() {
  const int amount = Services::Common().GetItemAmount(Type());
  if (amountText) amountText->SetText(std::to_string(amount));
  if (add) add->SetActive(amount <= 0);
}

void ItemAmount::Start() {
  if (cost) cost->SetText(std::to_string(DataController::Instance()->GetItemCost(Type())));
  const int unlock = UnlockLevel(Type());
  if (unlock == 0) return;
  DataController* data = DataController::Instance();
  // Without level data the level counts as 0, which is below every prop's unlock level. For Tips,
  // level 2 shows the second child (2 < 3) and level 3 the third.
  const int level = data->levelData ? data->levelData->TheLevel() : 0;
  const auto& children = object().children();
  if (children.size() > 1) children[1]->SetActive(level < unlock);
  if (children.size() > 2) children[2]->SetActive(level >= unlock);
}

}  // namespace UI
