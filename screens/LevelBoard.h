// The level-select page "UI/LevelBoard": every level with its stars in a recycling list
// (only the rows in view have objects), the player's stars out of all, and the list scrolled
// so that a player at level 21 or beyond sees the rows around the current level.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class SimpleScroller;

namespace UI {

class LevelBoard : public QUI::UIBehaviour {
 public:
  // The first row shown is the current level minus this, once that is a row index of
  // kFirstScrolledRow or more.
  static constexpr int kRowsAbove = 9;
  static constexpr int kFirstScrolledRow = 12;

  // Covers the current page with the level select.
  static void Show();

  engine::Ref<SimpleScroller> levelScroller;
  engine::Ref<engine::ui::Text> starText;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnBackClick();
  // The row index at the list's start for current level `level` (0: the top).
  static int StartRow(int level);
};

}  // namespace UI
