// The in-game page of the number-pair puzzle: the level, the clock as a bar that empties
// (it follows OnGameTimeChanged) with the seconds left, and the hint and shuffle buttons,
// whose icon pulses while no pair is left among the free cells.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class Board;

class NumberGamePage : public engine::Component {
 public:
  engine::Ref<Board> board;
  engine::Ref<engine::ui::Text> levelLabel;
  engine::Ref<engine::ui::Image> clockFill;
  engine::Ref<engine::ui::Text> clockText;
  engine::Ref<engine::Object> shuffleIcon;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnHintClick();
  void OnShuffleClick();

 private:
  void ShowTime(float fraction);
  int listener_ = 0;
  int shownLevel_ = -1;
  bool pulsing_ = false;
};

}  // namespace Game
