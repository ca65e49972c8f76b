/*
 * Fills the dialog's icons from a JSON table and, after a video, hands the same items to the
 * reward dialog. OnUIShow loads _gifts, which the drawing and the later payout share; OnAdClick
 * starts the video, whose callback leads to Receive. While _gifts is empty the ad button does
 * nothing, which is how a short table disables the offer.
 */
#include "screens/GiftDialog.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/Utils.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/AudioManager.h"
#include "screens/GetItemDialog.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/SpriteLoad.h"
#include "ui/CommonTip.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::GiftDialog, "GiftDialog")
    .field("items", &UI::GiftDialog::items)
    .field("itemAmounts", &UI::GiftDialog::itemAmounts)
    .method("OnAdClick", &UI::GiftDialog::OnAdClick)
    .method("OnCloseClick", &UI::GiftDialog::OnCloseClick);

namespace UI {

void GiftDialog::Show() {
  ModMenu::OverlayDialog<GiftDialog>();
  AudioManager::PlaySfx("Audio/dialog");
}

void GiftDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  _gifts.clear();
  auto table = Utils::GetLocalJson("GiftData");
  const size_t rows = table && table->IsArray() ? static_cast<size_t>(table->Count()) : 0;
  // The icon loop below indexes _gifts by icon, so this check keeps it in range: 2 rows for 3
  // icons log an error and leave _gifts empty. A missing table counts as 0 rows.
  if (rows < items.size()) {
    engine::LogError("[GiftDialog] GiftData holds " + std::to_string(rows) + " rows for " +
                     std::to_string(items.size()) + " icons");
    return;
  }
  for (size_t i = 0; i < rows; ++i)
    _gifts.push_back(GiftItem::FromJson(table->At(static_cast<int>(i))));
  for (size_t i = 0; i < items.size(); ++i) {
    if (engine::ui::Image* icon = items[i].Get())
      icon->SetSprite(
          LoadSprite("Atlas/Item#i_item_" + std::to_string(static_cast<int>(_gifts[i].ItemId))));
    if (i < itemAmounts.size())
      if (engine::ui::Text* text = itemAmounts[i].Get())
        text->SetText("x" + std::to_string(_gifts[i].Amount));
  }
}

void GiftDialog::OnUIClose() {
  AudioManager::PlaySfx("Audio/dialog");
  QUI::UIBehaviour::OnUIClose();
}

void GiftDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}

void GiftDialog::OnAdClick() {
  if (_gifts.empty()) return;
  AdService* ads = AdService::Ins();
  if (!ads) return;
  // The callback can outlive the dialog, so it holds a Ref and pays nothing if the dialog has gone
  // by then.
  engine::Ref<GiftDialog> self(this);
  ads->ShowVideo([self] {
    if (GiftDialog* d = self.Get()) d->Receive();
  });
}

void GiftDialog::Receive() {
  // Rows without an item or with an amount of 0 or less are dropped from the payout.
  std::vector<Item> gifts;
  for (const GiftItem& g : _gifts)
    if (g.ItemId != ItemType::None && g.Amount > 0) gifts.emplace_back(g.ItemId, g.Amount);
  CommonService& common = Services::Common();
  // The received mark and the gifts reach the file in one write.
  CommonService::Payout payout(common);
  // The payout object lives until Receive returns, so this save and the reward dialog's opening
  // both happen within it.
  common.GiftBox = true;
  common.SaveNow();
  OnCloseClick();
  if (MainBoard* board = MainBoard::Ins()) board->CheckGiftBox();
  // The reward dialog grants what it lists.
  GetItemDialog::Show(gifts);
}

}  // namespace UI
