/*
 * Runs a level on the test scene from build-up to revive. StartLevel loads the level data, clears
 * what the last attempt left on the floors, in the bar and in the pool, then builds the tiles and
 * flies them in; the level goes live only in the landing callback. Revive works on the running
 * level under a hold, and the key receiver lives from OnEnable to OnDisable.
 */
#include "game/GameTestBoard.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/FloorController.h"
#include "game/FloorMaker.h"
#include "game/StoreCellController.h"

ENGINE_COMPONENT(GameTestBoard, "GameTestBoard")
    .field("floorController", &GameTestBoard::floorController)
    .field("storeCellController", &GameTestBoard::storeCellController)
    .field("level", &GameTestBoard::level)
    .method("Revive", &GameTestBoard::Revive);

void GameTestBoard::OnEnable() {
  engine::ui::UISystem* ui = engine::ui::UISystem::Of(world());
  if (!ui) return;
  backReceiver_ = ui->keys().Add(kKeyOrder, [this](const engine::input::KeyEvent& e) {
    // Answering false leaves key releases and other keys to further receivers.
    if (e.key != engine::input::KeyCode::Escape || !e.down) return false;
    engine::LogInfo("[GameTestBoard] back: quitting");
    world().Quit();
    return true;
  });
}

void GameTestBoard::OnDisable() {
  // The id is still 0 when OnEnable found no UI system, and then there is nothing to remove.
  if (engine::ui::UISystem* ui = engine::ui::UISystem::Of(world()); ui && backReceiver_)
    ui->keys().Remove(backReceiver_);
  backReceiver_ = 0;
}

void GameTestBoard::Start() {
  if (level > 0) StartLevel(level);
}

bool GameTestBoard::StartLevel(int n) {
  DataController* data = DataController::Instance();
  // Checked before anything is destroyed, so a level that fails to load leaves the old tiles
  // standing.
  if (!data->InitLevelData(n, true)) return false;
  FloorController* floors = floorController.Get();
  if (!floors) return false;
  // A new board: tiles of the last one go, pooled ones too (they sit at the root), and the
  // pool starts empty.
  for (auto& maker : floors->floors)
    if (maker)
      for (engine::Object* child : std::vector<engine::Object*>(maker->object().children()))
        world().Destroy(child);
  // Tiles left in the bar or in flight by an attempt that did not end empty.
  if (StoreCellController* bar = storeCellController.Get()) {
    for (int i = 0; i < StoreCellController::kSlots; ++i) {
      // Stopped before the tiles are destroyed, so no tween is left moving one that is gone.
      bar->tweeners[i].Kill();
      bar->tweeners[i] = {};
      bar->num[i] = 0;
    }
    std::vector<engine::Object*> holders;
    for (auto& h : bar->cells)
      if (h) holders.push_back(h.Get());
    if (bar->showBoard) holders.push_back(bar->showBoard.Get());
    // Each child list is copied first, so Destroy may change the original during the loop.
    for (engine::Object* h : holders)
      for (engine::Object* child : std::vector<engine::Object*>(h->children()))
        world().Destroy(child);
  }
  Tools::DestroyPooled();
  data->isingame = true;
  floors->GenCells();
  floors->RemoveFloorsAtOnce();
  engine::Ref<DataController> ref(data);
  floors->ShowFloors([ref] {
    if (ref) ref->isGameStart.Want(true);
  });
  return true;
}

void GameTestBoard::Revive() {
  DataController* data = DataController::Instance();
  StoreCellController* bar = storeCellController.Get();
  if (!bar) return;
  data->isGameStart.Hold();
  for (int i = 0; i < 3; ++i) bar->RevokeLast();
  data->isGameStart.Release();
}
