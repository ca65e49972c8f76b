/*
 * Keeps the page in step with the board by two routes: the board pushes the clock through its time
 * listeners, while the level text and the icon's pulse are polled each frame and touched only on a
 * change. Button clicks go straight to the board. Widgets left unset are skipped.
 */
#include "minigame/NumberGamePage.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "minigame/Board.h"

ENGINE_COMPONENT(Game::NumberGamePage, "Game.NumberGamePage")
    .field("board", &Game::NumberGamePage::board)
    .field("levelLabel", &Game::NumberGamePage::levelLabel)
    .field("clockFill", &Game::NumberGamePage::clockFill)
    .field("clockText", &Game::NumberGamePage::clockText)
    .field("shuffleIcon", &Game::NumberGamePage::shuffleIcon)
    .method("OnHintClick", &Game::NumberGamePage::OnHintClick)
    .method("OnShuffleClick", &Game::NumberGamePage::OnShuffleClick);

namespace Game {

void NumberGamePage::Awake() {
  engine::Ref<NumberGamePage> self(this);
  // The board's listener list is not tied to this page, so the callback holds a reference that
  // reads null once the page is gone.
  listener_ = Board::AddTimeListener([self](float fraction) {
    if (NumberGamePage* page = self.Get()) page->ShowTime(fraction);
  });
  ShowTime(1);
}

void NumberGamePage::OnDestroy() {
  Board::RemoveTimeListener(listener_);
}

void NumberGamePage::ShowTime(float fraction) {
  if (clockFill) clockFill->SetFillAmount(fraction);
  if (clockText) {
    // Rounds up, so 29.5 seconds left reads 30; the small subtraction keeps float noise such as
    // 30.0001 from reading 31.
    const int seconds = static_cast<int>(std::ceil(fraction * Board::FullTime - 1e-3f));
    clockText->SetText(std::to_string(seconds < 0 ? 0 : seconds) + "s");
  }
}

void NumberGamePage::Update() {
  Board* b = board.Get();
  if (!b) return;
  if (b->level != shownLevel_ && levelLabel) {
    shownLevel_ = b->level;
    levelLabel->SetText("Level " + std::to_string(shownLevel_));
  }
  // The shuffle icon pulses while the free cells hold no pair (a cheap scan of a few cells).
  const bool stuck = b->phase() == Board::Phase::Playing && !b->busy() && !b->CheckTip(false);
  if (stuck == pulsing_ || !shuffleIcon) return;
  pulsing_ = stuck;
  engine::tweens::KillTweens(shuffleIcon.Get());
  // The killed tween may have stopped mid-swing, so the scale is reset before resting or pulsing
  // again.
  shuffleIcon->SetLocalScale(engine::Vector3::one());
  if (stuck)
    engine::tweens::Scale(shuffleIcon.Get(), 1.2f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
}

void NumberGamePage::OnHintClick() {
  if (Board* b = board.Get()) b->UsePropTips();
}

void NumberGamePage::OnShuffleClick() {
  if (Board* b = board.Get()) b->UsePropRefresh();
}

}  // namespace Game
