// The shop "UI/ShopDialog": the three props for coins (offers 0 shuffle, 1 hint, 2 undo, each
// with its price and quantity). Opened from the main board, or by a prop button with none
// left (the pending item); closing it with the pending item still unbought offers that prop
// once more in the prop purchase dialog.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ItemType.h"
#include "screens/LevelDialog.h"

class Props;

namespace UI {

class ShopDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<ShopDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/ShopDialog";

  static void Show(ItemType type);

  engine::Ref<engine::ui::Text> CoinText;
  int Coin = 0;
  ItemType ItemTypes = ItemType::Coin;
  std::vector<engine::Ref<Props>> ProP;
  ItemType itemType = ItemType::None;

  void OnUIShowArgs(int type);
  void OnUIClose() override;

  void RefreshOnClick();
  void TipsClick();
  void RevokeOnClick();
  void OnCloseClick() { Close(); }
  // Buys the offer selling `type` at `buyCoin`.
  void BuyPorp(int buyCoin, ItemType type);
  void ReadCoin();
  void UnlockingItem();

 private:
  void BuyOffer(size_t index, ItemType type);
};

}  // namespace UI
