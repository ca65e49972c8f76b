/*
 * Builds the level list from the player's level records and scrolls it near the current level. The
 * star total's upper bound is three per level in the level table.
 */
#include "screens/LevelBoard.h"

#include <any>
#include <string>
#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "game/Services.h"
#include "game/SquareConfig.h"
#include "screens/ModMenu.h"
#include "ui/UIStack.h"
#include "ui/list/SimpleScroller.h"

ENGINE_COMPONENT(UI::LevelBoard, "LevelBoard")
    .field("levelScroller", &UI::LevelBoard::levelScroller)
    .field("starText", &UI::LevelBoard::starText)
    .method("OnBackClick", &UI::LevelBoard::OnBackClick);

namespace UI {

void LevelBoard::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Cover(std::vector<std::string>{"UI/LevelBoard"});
}

int LevelBoard::StartRow(int level) {
  // Level 20 gives row 11, under the threshold, so the list stays at the top; level 21 gives row
  // 12 and scrolls there.
  const int row = level - kRowsAbove;
  return row >= kFirstScrolledRow ? row : 0;
}

void LevelBoard::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  CommonService& common = Services::Common();
  int levels = 0;
  try {
    levels = static_cast<int>(SquareConfig::Instance()->LevelData().size());
  } catch (const std::exception&) {
    // If the level table throws, the number of saved records stands in for the number of levels.
    levels = static_cast<int>(common.LeveInfos().size());  // logged by the level table
  }
  if (starText)
    starText->SetText(std::to_string(common.TotalStar()) + " / " + std::to_string(3 * levels));
  SimpleScroller* list = levelScroller.Get();
  if (!list) return;
  std::vector<std::any> rows;
  rows.reserve(common.LeveInfos().size());
  // Rows carry pointers, not copies, so the records must stay in place while the list shows them.
  // LevelItem casts to exactly this pointer type.
  for (const LeveInfo& info : common.LeveInfos()) rows.emplace_back(&info);
  list->SetDatas(std::move(rows));
  if (const int row = StartRow(common.Level()); row > 0) list->ScrollTo(row);
}

void LevelBoard::OnBackClick() {
  QUI::UIStack::CloseGroupOf(object());
}

}  // namespace UI
