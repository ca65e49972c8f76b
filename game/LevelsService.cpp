#include "game/LevelsService.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "foundation/common/Utils.h"

namespace UI {

void LevelsService::Load() {
  TotalLevel = 0;
  _levelLoader.reset();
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
    _levelLoader.reset();
    engine::LogError(std::string("[LevelsService] cannot read \"Levels\": ") + e.what() +
                     "; no levels are known");
  }
}

void LevelsService::LoadFrom(const QPlugin::Data::Json::JTokenPtr& table) {
  auto loader = std::make_shared<const Game::LevelLoader>(table);
  _levelLoader = loader;
  TotalLevel = static_cast<int>(loader->LevelDatas.size());
}

const Game::LevelData& LevelsService::GetLevelData(int level) const {
  if (_levelLoader)
    if (auto it = _levelLoader->LevelDatas.find(level); it != _levelLoader->LevelDatas.end())
      return it->second;
  throw std::out_of_range("[LevelsService] there is no level " + std::to_string(level));
}

const Game::FloorData* LevelsService::GetFloorBlocks(int floor) const {
  if (_levelLoader)
    if (auto it = _levelLoader->FloorBlocks.find(floor); it != _levelLoader->FloorBlocks.end())
      return &it->second;
  engine::LogError(" floor not exist ");
  return nullptr;
}

}  // namespace UI
