// The sounds shared by the number-pair puzzle and the level-end dialogs, by resource path.
#pragma once

namespace Game {

struct AudioPath {
  static constexpr const char* NCellClear = "Audio/clear";  // a pair removed
  static constexpr const char* GameWin = "Audio/win";       // the win dialog opens
  static constexpr const char* GameLose = "Audio/lose";     // the lose dialog opens
};

}  // namespace Game
