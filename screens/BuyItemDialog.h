// The prop purchase dialog "UI/BuyItemDialog": three of a prop for ItemPrice coins (the dialog
// stays open for more), or one for a rewarded video watched to the end (then it closes).
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ItemType.h"
#include "screens/LevelDialog.h"

namespace UI {

class BuyItemDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<BuyItemDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/BuyItemDialog";

  static constexpr int ItemPrice = 120;
  static constexpr int CoinQuantity = 3;
  static constexpr float IconWidth = 88;

  static void Show(ItemType itemType);
  engine::Ref<engine::ui::Text> itemDesLabel;
  engine::Ref<engine::ui::Image> itemIcon;

  BuyItemDialog() { dialogSound = true; }
  void OnUIShowArgs(ItemType itemType);
  void OnCoinClick();
  void OnVideoGetClick();
  void OnCloseClick() { Close(); }
  ItemType Type() const { return type_; }

 private:
  ItemType type_ = ItemType::None;
};

}  // namespace UI
