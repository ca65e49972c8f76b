#include "screens/TableData.h"

#include <string>

#include "engine/base/Log.h"

void TableData::UnlockSkinByLevel(int level) {
  engine::LogDebug("[TableData] UnlockSkinByLevel " + std::to_string(level));
}

void TableData::UnlockThemeByLevel(int level) {
  engine::LogDebug("[TableData] UnlockThemeByLevel " + std::to_string(level));
}
