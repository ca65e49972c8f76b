/*
 * Shows one number and turns taps into selections on the Board. The floor decides through
 * CheckOverLay whether the cell is free, and a free cell enters the Board's list of candidates.
 * The tweens here only change the look; removal is left to Board and Floor.
 */
#include "minigame/NCell.h"

#include <string>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "minigame/Board.h"
#include "minigame/Floor.h"

ENGINE_COMPONENT(Game::NCell, "Game.NCell")
    .field("numberImg", &Game::NCell::numberImg)
    .field("numberText", &Game::NCell::numberText)
    .field("rect", &Game::NCell::rect)
    .field("light", &Game::NCell::light)
    .method("OnClickUp", &Game::NCell::OnClickUp);

namespace Game {

void NCell::Awake() {
  Rect();
}

engine::ui::RectTransform* NCell::Rect() {
  if (!rect) rect = GetComponent<engine::ui::RectTransform>();
  return rect.Get();
}

void NCell::Init(Floor* owner, int cellIndex, int number) {
  floor = engine::Ref<Floor>(owner);
  cellIndex_ = cellIndex;
  object().SetName(std::to_string(cellIndex));
  // Relies on a square floor with a side above zero: index 13 on side 5 gives row 2, column 3.
  Row = cellIndex / owner->Row;
  Column = cellIndex % owner->Column;
  SetNumber(number);
  Tint(darkColor);
}

void NCell::SetPos(engine::Vector2 pos) {
  // Kept so that a shuffle can send the cell back to its slot.
  home_ = pos;
  if (engine::ui::RectTransform* r = Rect()) r->SetAnchoredPosition(pos);
}

void NCell::CheckOverLay(bool highLight) {
  Floor* f = floor.Get();
  // Cells only disappear during a level, so a free cell is not covered again and nothing needs to
  // be taken off the Board's list here. A cell without a floor counts as free.
  if (f && f->CheckOverLay(*this)) {
    canClick = false;
  } else {
    canClick = true;
    if (Board* board = Board::Ins()) board->AddToCanSelectCell(this);
  }
  if (highLight) ShowLight();
}

void NCell::ShowLight() {
  Tint(canClick ? engine::Color::white() : darkColor);
}

void NCell::OnClickUp() {
  Board* board = Board::Ins();
  if (!canClick || !board || board->notClick) return;
  // A second tap on a selected cell takes it back, so one cell can't fill both places of a pair.
  if (isUp) {
    board->RemoveACell(this);
    AutoDown();
    return;
  }
  isUp = true;
  board->AddACell(this);
  if (light) light->SetActive(true);
  if (engine::ui::Image* img = numberImg.Get()) {
    engine::tweens::AnchorMoveY(img->rectTransform(), 15, 0.2f).SetEase(engine::Ease::OutElastic);
    engine::tweens::Scale(&img->object(), 1.1f, 0.2f).SetEase(engine::Ease::OutElastic);
  }
}

void NCell::AutoDown() {
  isUp = false;
  if (light) light->SetActive(false);
  if (engine::ui::Image* img = numberImg.Get()) {
    engine::tweens::AnchorMoveY(img->rectTransform(), 0, 0.2f);
    engine::tweens::Scale(&img->object(), 1.0f, 0.2f);
  }
}

// Only fades the cell; it stays on its floor until ClearSelectCell removes it.
void NCell::Disappear() {
  if (light) light->SetActive(false);
  if (engine::ui::Image* img = numberImg.Get()) {
    engine::tweens::AnchorMoveY(img->rectTransform(), 100, 0.3f).SetEase(engine::Ease::Linear);
    engine::tweens::Fade(img, 0.1f, 0.3f);
    if (numberText) engine::tweens::Fade(numberText.Get(), 0.1f, 0.3f);
  }
}

void NCell::RemoveThis() {
  if (Floor* f = floor.Get()) f->RemoveCell(this);
}

void NCell::ShowNewNumTween() {
  engine::ui::RectTransform* r = Rect();
  if (!r) return;
  engine::Random& random = world().random();
  const float x = static_cast<float>(random.Range(-250, 850));
  const float y = static_cast<float>(random.Range(-800, 800));
  // Jumps to a random spot first, then flies home.
  r->SetAnchoredPosition({x, y});
  engine::tweens::AnchorMove(r, home_, 0.8f);
}

void NCell::RefreshCellValue(int value, bool showTween) {
  if (showTween) ShowNewNumTween();
  // The number changes at once, even while the cell is flying, so pairs can be checked straight
  // after a deal.
  SetNumber(value);
}

void NCell::SetNumber(int number) {
  number_ = number;
  if (numberText) numberText->SetText(std::to_string(number));
}

void NCell::Tint(engine::Color c) {
  if (numberImg) numberImg->SetColor(c);
  // The tint multiplies the digit's own colour: white leaves it as it is, and darkColor brings its
  // red from 45 down to about 23.
  if (numberText) numberText->SetColor(kDigit * c);
}

}  // namespace Game
