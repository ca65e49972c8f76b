// The single entry the screens call to start a level: the level data reset for a new game and
// the level-start analytics events. The in-game page (UI::GameBoard::Show) is opened by the
// caller right after.
#pragma once

#include "foundation/common/Singleton.h"

class GameController : public Singleton<GameController> {
 public:
  // The instance in the scene, else a new persistent one (logged "null GameController").
  static GameController* Instance();
  // False when the level could not be started (logged by the data controller).
  bool Init(int level, bool isnewgame);
};
