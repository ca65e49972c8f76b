/*
 * Prepares a level's data and reports its start to analytics, from a controller object created on
 * first need and kept across scene loads. Init returns before any event when the data controller
 * refuses the level.
 */
#include "screens/GameController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "screens/Analytics.h"

ENGINE_COMPONENT(GameController, "GameController");

GameController* GameController::Instance() {
  if (Ins()) return Ins();
  engine::LogInfo("null GameController");
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::Object* o = world->CreateObject("GameController");
  world->KeepAcrossLoads(o);
  return o->AddComponent<GameController>();
}

bool GameController::Init(int level, bool isnewgame) {
  if (!DataController::Instance()->InitLevelData(level, isnewgame)) return false;
  const std::string lv = "LV" + std::to_string(level);
  UI::Analytics::Event("Level_Start", {{lv, "1"}});
  // Level 10 sends Level_Start and then Level_Start_10; level 11 sends only the first.
  for (int milestone : {1, 5, 10, 20, 50})
    if (level == milestone)
      UI::Analytics::Event("Level_Start_" + std::to_string(level), {{lv, "1"}});
  return true;
}
