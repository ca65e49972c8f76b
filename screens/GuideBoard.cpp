#include "screens/GuideBoard.h"

#include <string>

#include "engine/base/Log.h"

namespace UI {

void GuideBoard::Show(int level) {
  engine::LogInfo("[GuideBoard] Show level=" + std::to_string(level));
}

}  // namespace UI
