// The treasure box: fills over every ten levels (the player's level L gives (L - 1) mod 10,
// a full box at 11, 21, ...); a full box shows its open look and opens the coin reward each
// time it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

class TreasureBox : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> ProgressImage;
  engine::Ref<engine::ui::Text> ProgressText;
  engine::Ref<engine::Object> ON;
  engine::Ref<engine::Object> OFF;
  int Progress = 0;
  int ProgressNum = 10;

  void Start() override;
  // The box's progress at level `level` (of `totalLevel`).
  static int ProgressAt(int level, int totalLevel);
};

}  // namespace UI
