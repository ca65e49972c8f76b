#include "game/LevelsService.h"

#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "foundation/common/Utils.h"

namespace UI {

void LevelsService::Load() {
  TotalLevel = 0;
  try {
    auto table = Utils::GetLocalJson("Levels");
    if (!table) {
      engine::LogError("[LevelsService] no \"Levels\" table");
      return;
    }
    LoadFrom(table);
  } catch (const std::exception& e) {
    // Built-in and checked at start; should it still be broken, no levels rather than a throw
    // out of the service registry (which callers reach from destructors and quit saves).
    TotalLevel = 0;
    engine::LogError(std::string("[LevelsService] cannot read \"Levels\": ") + e.what() +
                     "; no levels are known");
  }
}

void LevelsService::LoadFrom(const QPlugin::Data::Json::JTokenPtr& table) {
  auto rows = table ? table->Get("Level.Values") : nullptr;
  if (!rows || !rows->IsArray())
    throw std::runtime_error("[LevelsService] \"Levels\" has no Level.Values rows");
  std::set<int> seen;
  for (int i = 0; i < rows->Count(); ++i) {
    int level = rows->At(i)->At(1)->AsInt();
    if (!seen.insert(level).second)
      throw std::runtime_error("[LevelsService] level " + std::to_string(level) +
                               " is listed twice");
  }
  TotalLevel = static_cast<int>(seen.size());
}

}  // namespace UI
