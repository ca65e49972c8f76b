#include "screens/LevelBoard.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void LevelBoard::Show() {
  engine::LogInfo("[LevelBoard] Show");
}

}  // namespace UI
