/*
 * Draws an item's icon and prefixed amount, skipping whichever widget is unset.
 */
#include "screens/ItemIcon.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::ItemIcon, "ItemIcon")
    .field("icon", &UI::ItemIcon::icon)
    .field("amountText", &UI::ItemIcon::amountText)
    .field("amountPrefix", &UI::ItemIcon::amountPrefix);

namespace UI {

void ItemIcon::SetItem(const Item& item) {
  if (amountText) amountText->SetText(amountPrefix + std::to_string(item.Amount));
  if (icon) {
    icon->SetSprite(item.Icon());
    // The native size comes from the sprite, so the sprite must be set first.
    icon->SetNativeSize();
  }
}

}  // namespace UI
