// The piggy-bank dialog "UI/PiggyBankDialog": the balance against its ceiling, and two
// take-out buttons, the single one after Ad1 rewarded videos and the double one after Ad2
// (videos watched count for both). A take-out below Level1 only tells the amount needed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LevelDialog.h"

class TakeOutBtn;

namespace UI {

class PiggyBankDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<PiggyBankDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/PiggyBankDialog";

  static void Show();

  engine::Ref<engine::ui::Text> CoinText;
  engine::Ref<engine::ui::Image> progress;
  int CoinNum = 0;
  engine::Ref<engine::ui::Text> TipText;
  std::vector<engine::Ref<TakeOutBtn>> TakeBtn;
  engine::Ref<engine::ui::Text> Level0Text;
  engine::Ref<engine::ui::Text> Level1Text;
  engine::Ref<engine::ui::Text> Level2Text;
  int Leve0Num = 0;
  int Leve1Num = 0;
  int Leve2Num = 0;

  PiggyBankDialog() { dialogSound = true; }
  void Start() override;
  void OnUIShow(const QUI::UIArgs& args) override;

  void ReadCoinNum();
  // `index`: the pay multiplier; `multiple`: the button's position.
  void TakeOut(int index, int multiple);
  void OnTakeOutClick1() { TakeOut(1, 0); }
  void OnTakeOutClick2() { TakeOut(2, 1); }
  void OnCloseClick() { Close(); }

 private:
  void Setup();
  void PlaceMark(engine::ui::Text& mark) const;
  TakeOutBtn* Button(size_t i) const;
  bool setUp_ = false;
};

}  // namespace UI
