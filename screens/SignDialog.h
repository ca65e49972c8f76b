// The daily sign-in dialog "UI/SignDialog": the seven days of the streak with their coins,
// the taken ones ticked, and today's to take, plainly or doubled after a completed video.
// Days 1 to 6 are copies of the row template laid out in a grid under itemParent; day 7 has
// a row of its own. Opening re-tests the streak, so a dialog opened after midnight on a
// finished week starts the new week instead of looking for an eighth day; the day pays once,
// whichever of its buttons (or a late video) comes first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "screens/SignItem.h"
#include "ui/UIBehaviour.h"

namespace UI {

class SignDialog : public QUI::UIBehaviour {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<SignDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/SignDialog";

  static void Show();

  engine::Ref<SignItem> itemTemplate;
  engine::Ref<SignItem> day7;
  engine::Ref<engine::Object> itemParent;
  std::vector<engine::Ref<engine::Object>> btns;
  engine::Ref<engine::Object> alreadyGetObj;
  int columns = 3;                     // copies per grid row
  engine::Vector2 cellStep{280, 300};  // between grid cells

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnSignClick();
  void OnDoubleClick();
  void OnCloseClick();
  // Takes today: the tick, the coins (doubled by a video) and the streak; nothing when today
  // is already taken or no row is today's.
  void SignIn(bool byAd);
  void SetBtn();
  // Today's row, or none (the week is complete and today is taken).
  SignItem* TodayItem() const { return _todayItem.Get(); }
  const std::vector<engine::Ref<SignItem>>& Items() const { return items_; }

 private:
  engine::Ref<SignItem> _todayItem;
  std::vector<engine::Ref<SignItem>> items_;  // the seven rows, day order
};

}  // namespace UI
