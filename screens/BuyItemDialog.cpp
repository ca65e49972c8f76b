/*
 * Opens the purchase page for one prop type, fills in its text and icon, and handles its two ways
 * to pay. The type given to OnUIShowArgs is kept in type_, and both purchase handlers copy it
 * before they start, so their callbacks never read it from the dialog.
 */
#include "screens/BuyItemDialog.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "screens/AdService.h"
#include "screens/Item.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(UI::BuyItemDialog, "BuyItemDialog")
    .field("itemDesLabel", &UI::BuyItemDialog::itemDesLabel)
    .field("itemIcon", &UI::BuyItemDialog::itemIcon)
    .method("OnUIShowArgs", &UI::BuyItemDialog::OnUIShowArgs)
    .method("OnCoinClick", &UI::BuyItemDialog::OnCoinClick)
    .method("OnVideoGetClick", &UI::BuyItemDialog::OnVideoGetClick)
    .method("OnCloseClick", &UI::BuyItemDialog::OnCloseClick);

namespace UI {

void BuyItemDialog::Show(ItemType itemType) {
  ModMenu::OverlayDialog<BuyItemDialog>(itemType);
  GameClient::StatEvent::Ad_GetRune.Trigger(GameClient::StatEvent::One("Open", 1));
}

void BuyItemDialog::OnUIShowArgs(ItemType itemType) {
  type_ = itemType;
  // The enum's number is part of the text key: a type with value 3 reads "ItemDes_3".
  const std::string number = std::to_string(static_cast<int>(itemType));
  if (itemDesLabel) itemDesLabel->SetText(LocalizedUtil::T("ItemDes_" + number));
  if (itemIcon) {
    itemIcon->SetSprite(Item::GetIcon(itemType));
    // The native size comes first because the width is then replaced by IconWidth, while the
    // height it gave is kept.
    itemIcon->SetNativeSize();
    if (auto* r = itemIcon->GetComponent<engine::ui::RectTransform>())
      r->SetSizeDelta({IconWidth, r->sizeDelta().y});
  }
}

void BuyItemDialog::OnCoinClick() {
  const ItemType type = type_;
  // The coins taken and the prop given reach the file in one write.
  CommonService::Payout payout(Services::Common());
  Services::Common().ConsumeItem(ItemType::Coin, ItemPrice, [type](bool done) {
    // A refused payment ends here with a tip, so the props are given only after the coins were
    // taken.
    if (!done) {
      CommonTip::Show(LocalizedUtil::T("UI_BUYITEMDIALOG_ONCOINCLICK_1"));
      return;
    }
    CommonTip::Show(LocalizedUtil::T("UI_BUYITEMDIALOG_ONCOINCLICK"));
    Services::Common().ChangeItemAmount(type, CoinQuantity);
  });
}

void BuyItemDialog::OnVideoGetClick() {
  AdService* ads = AdService::Ins();
  if (!ads) return;
  engine::Ref<BuyItemDialog> self(this);
  const ItemType type = type_;
  ads->ShowVideo([self, type] {
    // The prop is given before the dialog is looked at, so the reward still counts when the page
    // has gone by the end of the video.
    Services::Common().ChangeItemAmount(type, 1);
    if (BuyItemDialog* dialog = self.Get()) dialog->Close();
    CommonTip::Show(LocalizedUtil::T("UI_BUYITEMDIALOG_ONVIDEOGETCLICK"));
    GameClient::StatEvent::Ad_GetRune.Trigger(GameClient::StatEvent::One("AdReceive", 1));
  });
}

}  // namespace UI
