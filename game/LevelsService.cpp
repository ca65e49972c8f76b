#include "game/LevelsService.h"

#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "foundation/common/Utils.h"

namespace UI {

void LevelsService::Load() {
  auto table = Utils::GetLocalJson("Levels");
  if (!table) {
    engine::LogError("[LevelsService] no \"Levels\" table");
    TotalLevel = 0;
    return;
  }
  LoadFrom(table);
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
