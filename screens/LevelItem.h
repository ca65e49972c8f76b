// A row of the level select: the level number, and its stars (lit ones for the stars won,
// grey ones for the rest; none on the current level). Every row shows the open look: any
// level can be played from the list. A click starts the row's level.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/list/SimpleCellView.h"

namespace UI {

class LeveInfo;

class LevelItem : public SimpleCellView {
 public:
  engine::Ref<engine::Object> unlockObj;
  engine::Ref<engine::Object> lockObj;
  engine::Ref<engine::ui::Text> levelText;
  std::vector<engine::Ref<engine::Object>> greyStars;
  std::vector<engine::Ref<engine::Object>> stars;

  // `data` holds a const LeveInfo*.
  void UpdateCell(engine::RecyclingScrollView::CellHolder& holder, const std::any& data) override;
  void SetInfo(const LeveInfo& info);
  void OnClick();
  int Level() const { return level_; }

 private:
  int level_ = 0;  // the level of the record shown
};

}  // namespace UI
