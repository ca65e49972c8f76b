// The home page "UI/MainBoard": the title, the big play button with the current level, the
// coins, and the entry buttons of the meta-game along the sides.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/SingleUiBehaviour.h"
#include "ui/UIGroup.h"

namespace UI {

class MainBoard : public QUI::SingleUiBehaviour<MainBoard> {
 public:
  // Covers the current page with the main board; the group is kept in Group.
  static void Show();
  // The group of the open main board: every home button closes back to it.
  static inline QUI::UIGroupPtr Group;

  engine::Ref<engine::Object> spinAnim;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::Object> spinRedPoint;
  int _level = 0;
  engine::Ref<engine::Object> giftBox;

  static constexpr float kSpinDegreesPerSecond = 90;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The level the play button starts: the player's level, capped by the level table.
  static int PlayLevel();
  void OnGameClick();
  void OnMenuClick();
  void OnSpinClick();
  void GiftOnClick();
  void OnGiftClick() { GiftOnClick(); }
  void OnPhotoClick();
  void OnSignClick();
  void ShopOnClick();
  void OnsettingOnclick();
  void OnMoreGameClick();
  void OnVipClick() {}
  void GiodeShow();
  void CheckGiftBox();
  // The dot alone: shown while the wheel cools down (CheckSpin then decides).
  void SetSpinRedPoint();
  // The spin hint: the button turns and shows its dot exactly while a turn is to be had today
  // (and, unless the cool-down just ended, the wheel is not cooling down).
  void CheckSpin(bool timeCountEnd);
  bool SpinHinted() const { return spinning_; }

 private:
  void Refresh();
  bool spinning_ = false;
  int canSpinListener_ = 0;
};

}  // namespace UI
