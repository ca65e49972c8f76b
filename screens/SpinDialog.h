// The lucky-spin dialog "UI/SpinDialog": a wheel of six prizes ("SpinData") turned by a
// rewarded video. The prize is drawn by weight before the wheel turns; the wheel makes five
// full turns plus the prize sector's angle in 4 s, easing in and out, and then pays it and
// starts the 30-minute rest. Turns are counted per day against MiscConfig.SpinCount. A turn
// pays exactly once: closing the dialog while the wheel turns pays the drawn prize at once.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LuckyItem.h"
#include "ui/UIBehaviour.h"

namespace UI {

class SpinDialog : public QUI::UIBehaviour {
 public:
  static constexpr int kSectors = 6;
  static constexpr float TurnTime = 4.0f;
  static constexpr int TurnNum = 5;
  static constexpr std::array<float, kSectors> _sectorsAngles{30, 90, 150, 210, 270, 330};

  static void Show();
  // The six prizes of "SpinData"; a table of another size fails with std::runtime_error.
  static std::vector<LuckyItem> LoadPrizes();
  // The wheel's turn at time t of TurnTime: 0 at the start, 1 at the end, with zero speed and
  // acceleration at both ends.
  static float TurnEase(float t);
  // Credits a prize (the reward dialog shows it once the item screens have one).
  static void PayPrize(const LuckyItem& prize);

  engine::Ref<engine::Object> btn;
  engine::Ref<engine::Object> bg;
  engine::Ref<engine::ui::Text> spinCountText;
  // The prize icons and amount labels on the wheel, in sector order.
  std::vector<engine::Ref<engine::ui::Image>> prizeIcons;
  std::vector<engine::Ref<engine::ui::Text>> prizeTexts;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnAdClick();
  void OnCloseClick();
  // The turn after a completed video: one more of today's turns, the draw, the wheel set off.
  void StartTurn();

  bool IsStarted() const { return _isStarted; }
  int LuckyIndex() const { return _luckyIndex; }
  int SpinCount() const { return _spinCount; }
  float WheelAngle() const;

 private:
  void SetSpinText();
  void FinishTurn();

  bool _isStarted = false;
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentTurnTime = 0;
  int _luckyIndex = -1;
  int _totalWeight = 0;
  std::array<LuckyItem, kSectors> _luckyItems{};
  int _spinCount = 0;
  int canSpinListener_ = 0;
};

}  // namespace UI
