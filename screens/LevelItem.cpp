/*
 * Draws one level record in a recycled list cell and starts that level on a click. UpdateCell
 * unwraps the record pointer and SetInfo redraws the cell and stores the level that OnClick will
 * use. Because cells are reused, SetInfo sets both the shown and the hidden state of each object
 * instead of relying on the template.
 */
#include "screens/LevelItem.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/common/FastIntToString.h"
#include "game/CommonService.h"
#include "game/Services.h"
#include "screens/GameBoard.h"
#include "screens/GameController.h"
#include "screens/LevelBoard.h"
#include "screens/SkinControl.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::LevelItem, "LevelItem")
    .base<SimpleCellView>()
    .field("unlockObj", &UI::LevelItem::unlockObj)
    .field("lockObj", &UI::LevelItem::lockObj)
    .field("levelText", &UI::LevelItem::levelText)
    .field("greyStars", &UI::LevelItem::greyStars)
    .field("stars", &UI::LevelItem::stars)
    .method("OnClick", &UI::LevelItem::OnClick);

namespace UI {

void LevelItem::UpdateCell(engine::RecyclingScrollView::CellHolder&, const std::any& data) {
  // Data of another type or a null pointer leaves the cell as it was.
  if (const auto* info = std::any_cast<const LeveInfo*>(&data); info && *info) SetInfo(**info);
}

void LevelItem::SetInfo(const LeveInfo& info) {
  level_ = info.Level;
  if (engine::Object* o = unlockObj.Get()) o->SetActive(true);
  if (engine::Object* o = lockObj.Get()) o->SetActive(false);
  if (engine::ui::Text* t = levelText.Get()) {
    // The shared texts of small numbers make no new string while the list scrolls.
    if (const std::string* cached = FastIntToString::Cached(level_); cached && t->text() != *cached)
      t->SetText(*cached);
    else if (!cached)
      t->SetText(std::to_string(level_));
  }
  const bool current = level_ == Services::Common().Level();
  for (size_t i = 0; i < stars.size(); ++i) {
    // With 2 stars won out of 3, indexes 0 and 1 are lit and index 2 is grey. On the current level
    // both conditions fail, so neither set shows.
    const bool won = static_cast<int>(i) < info.StarCount;
    if (engine::Object* o = stars[i].Get()) o->SetActive(won && !current);
    if (i < greyStars.size())
      if (engine::Object* o = greyStars[i].Get()) o->SetActive(!won && !current);
  }
}

void LevelItem::OnClick() {
  if (level_ <= 0) return;
  // Copied to a local because closing the board may take this row with it.
  const int level = level_;
  if (LevelBoard* board = object().GetComponentInParent<LevelBoard>())
    QUI::UIStack::CloseGroupOf(board->object());
  // A skin on trial is dropped before the new level is set up.
  SkinControl::TrySkin.reset();
  if (!GameController::Instance()->Init(level, true)) return;
  GameBoard::Show();
}

}  // namespace UI
