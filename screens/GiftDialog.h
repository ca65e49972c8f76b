// The one-time gift of the main board "UI/GiftDialog": the "GiftData" items shown on its icons
// and paid after a rewarded video watched to the end; then the gift button goes for good.
// A table with fewer rows than icons is an error: the dialog then offers nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GiftItem.h"
#include "ui/UIBehaviour.h"

namespace UI {

class GiftDialog : public QUI::UIBehaviour {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<GiftDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/GiftDialog";

  static void Show();

  std::vector<engine::Ref<engine::ui::Image>> items;       // the icons
  std::vector<engine::Ref<engine::ui::Text>> itemAmounts;  // their amounts
  std::vector<GiftItem> _gifts;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnAdClick();
  void OnCloseClick();
  // Pays the gifts, records the gift as taken and hides the main board's gift button.
  void Receive();
};

}  // namespace UI
