/*
 * Sells props for coins and remembers which prop the player came for. Show hands that type to
 * OnUIShowArgs, which keeps it as the pending item and reads the balance. The three click handlers
 * go through BuyOffer, which takes the price from an offer's slot, to BuyPorp, which pays and
 * clears the pending item. OnUIClose looks at what is still pending to decide whether another
 * dialog follows.
 */
#include "screens/ShopDialog.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/Props.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "screens/AudioManager.h"
#include "screens/BuyItemDialog.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(UI::ShopDialog, "ShopDialog")
    .field("CoinText", &UI::ShopDialog::CoinText)
    .field("ItemTypes", &UI::ShopDialog::ItemTypes)
    .field("ProP", &UI::ShopDialog::ProP)
    .method("OnUIShowArgs", &UI::ShopDialog::OnUIShowArgs)
    .method("RefreshOnClick", &UI::ShopDialog::RefreshOnClick)
    .method("TipsClick", &UI::ShopDialog::TipsClick)
    .method("RevokeOnClick", &UI::ShopDialog::RevokeOnClick)
    .method("OnCloseClick", &UI::ShopDialog::OnCloseClick)
    .method("UnlockingItem", &UI::ShopDialog::UnlockingItem);

namespace UI {

void ShopDialog::Show(ItemType type) {
  ModMenu::OverlayDialog<ShopDialog>(static_cast<int>(type));
}

void ShopDialog::OnUIShowArgs(int type) {
  itemType = static_cast<ItemType>(type);
  ReadCoin();
}

void ShopDialog::ReadCoin() {
  // Coin is a cached balance and the one BuyPorp compares prices with, so it has to be read again
  // after each purchase.
  Coin = Services::Common().GetItemAmount(ItemTypes);
  if (CoinText) CoinText->SetText(std::to_string(Coin));
}

void ShopDialog::BuyOffer(size_t index, ItemType type) {
  // A slot that is missing or empty makes the click do nothing.
  Props* offer = index < ProP.size() ? ProP[index].Get() : nullptr;
  if (!offer) return;
  BuyPorp(offer->buyCoin, type);
  ReadCoin();
}

void ShopDialog::RefreshOnClick() {
  BuyOffer(0, ItemType::Refresh);
}
void ShopDialog::TipsClick() {
  BuyOffer(1, ItemType::Tips);
}
void ShopDialog::RevokeOnClick() {
  BuyOffer(2, ItemType::Revoke);
}

void ShopDialog::BuyPorp(int buyCoin, ItemType type) {
  // A balance equal to the price is enough: 100 coins buy an offer at 100. A refusal returns
  // before the pending item is cleared, so closing the shop still offers it.
  if (Coin < buyCoin) {
    CommonTip::Show(LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_3"));
    return;
  }
  // The quantity is looked up by type, not by slot; it stays 1 if no offer has this type, and the
  // last match counts if several do.
  int quantity = 1;
  for (const auto& ref : ProP)
    if (Props* p = ref.Get(); p && p->itemType == type) quantity = p->buyNum;
  CommonService& common = Services::Common();
  {
    CommonService::Payout payout(common);  // the coins and the props in one write
    common.BuyProps(buyCoin);
    common.ChangeItemAmount(type, quantity);
  }
  CommonTip::Show(LocalizedUtil::T("SHOPDIALOG_BUYPORP"));
  // Buying any prop clears the pending item, even if it is not the one the shop was opened for.
  itemType = ItemType::None;
  if (type == ItemType::Coin) {
    AudioManager::PlaySfx("Audio/getmoney");
    return;
  }
  DataController* data = DataController::Instance();
  // Purchases made outside a running level are reported with level 0.
  const int level = data->isingame && data->levelData ? data->levelData->TheLevel() : 0;
  const auto params = GameClient::StatEvent::Level(level);
  if (type == ItemType::Tips) GameClient::StatEvent::Buy_Seek_Rune.Trigger(params);
  if (type == ItemType::Refresh) GameClient::StatEvent::Buy_Transform_Rune.Trigger(params);
  if (type == ItemType::Revoke) GameClient::StatEvent::Buy_Back_Rune.Trigger(params);
}

void ShopDialog::UnlockingItem() {
  const int level = Services::Common().Level();
  for (size_t i = 0; i < ProP.size(); ++i) {
    Props* offer = ProP[i].Get();
    engine::Object* parent = offer ? offer->object().parent() : nullptr;
    // Slot i opens at level i + 2, so the three offers appear at levels 2, 3 and 4. The offer's
    // parent is switched, which takes along whatever else sits under it.
    if (parent) parent->SetActive(level >= static_cast<int>(i) + 2);
  }
}

void ShopDialog::OnUIClose() {
  // Copied and cleared before the base class closes the dialog, so the value is at hand afterwards
  // and cannot carry over to a later closing.
  const ItemType pending = itemType;
  itemType = ItemType::None;
  LevelDialog::OnUIClose();
  // The prop still wanted is offered once more, for coins or a video.
  if (pending != ItemType::None) BuyItemDialog::Show(pending);
}

}  // namespace UI
