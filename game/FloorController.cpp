/*
 * Moves the scene's floors in and out and hands each floor pattern of the level to its FloorMaker.
 * Entry i of `floors` serves floor number i + 1, and a floor's resting place comes from Home,
 * never from its current position. RemoveFloorsAtOnce puts the floors away without animation,
 * ShowFloors flies them in from the bottom entry up, and RemoveFloorsProp flies them out from the
 * top down.
 */
#include "game/FloorController.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIFieldTraits.h"
#include "game/DataController.h"
#include "game/FloorMaker.h"

ENGINE_COMPONENT(FloorController, "FloorController").field("curve", &FloorController::curve);

void FloorController::Awake() {
  floors.clear();
  // Takes at most six children. One without a FloorMaker still fills its entry, so later floors
  // keep their index.
  for (size_t i = 0; i < object().childCount() && floors.size() < 6; ++i)
    floors.emplace_back(object().GetChild(i)->GetComponent<FloorMaker>());
  homes_.clear();
}

// The places are recorded once, at the first call after Awake, so that call must come before any
// floor is moved.
engine::Vector3 FloorController::Home(int i) {
  // Where the floors stand when first asked (as the scene placed them, none flying yet).
  if (homes_.size() != floors.size()) {
    homes_.clear();
    for (auto& f : floors) homes_.push_back(f ? f->object().localPosition() : engine::Vector3{});
  }
  return homes_[i];
}

void FloorController::GenCells() {
  DataController* data = DataController::Instance();
  if (!data->levelData) return;
  for (const Floor& f : data->levelData->Levels()) {
    const int i = f.level - 1;
    if (i >= 0 && i < static_cast<int>(floors.size()) && floors[i]) floors[i]->GenCells(f);
  }
}

void FloorController::RemoveFloorsAtOnce() {
  for (int i = 0; i < static_cast<int>(floors.size()); ++i) {
    FloorMaker* f = floors[i].Get();
    if (!f) continue;
    // From home, not from where a running fly-in or fly-out left the floor: a level started
    // while the floors move still has every floor fly in to its place.
    const engine::Vector3 home = Home(i);
    // A tween left running would go on moving the floor after the position set below.
    engine::tweens::KillTweens(&f->object());
    f->object().SetLocalPosition(home + Offset(i) * 10);
    f->SetWhite();
  }
}

void FloorController::ShowFloors(std::function<void()> cb) {
  auto ease = [c = curve](float t) { return c.Evaluate(t); };
  const int count = static_cast<int>(floors.size());
  for (int i = 0; i < count; ++i) {
    FloorMaker* f = floors[i].Get();
    if (!f) continue;
    const engine::Vector3 to = Home(i);
    engine::Ref<FloorController> self(this);
    auto move = engine::tweens::LocalMove(&f->object(), to, 0.5f);
    // Floor i starts at 0.2 * i seconds and lands 0.5 s later, so the last of six lands at 1.5 s
    // and calls cb. Each landing lets the floor below recheck its colours, now that its cover is
    // in place.
    move.SetEase(ease).SetDelay(0.2f * i).OnComplete([self, i, count, cb] {
      if (!self) return;
      if (i >= 1 && self->floors[i - 1]) self->floors[i - 1]->CheckCellColor();
      if (i == count - 1 && cb) cb();
    });
  }
}

void FloorController::RemoveFloorsProp() {
  auto ease = [c = curve](float t) { return c.Evaluate(t); };
  const int count = static_cast<int>(floors.size());
  for (int k = 0; k < count; ++k) {
    // Runs from the top floor down: with six floors, entry 5 leaves at once and entry 0 after 1 s.
    // A floor turns white only when the one above it has finished leaving.
    const int i = count - 1 - k;
    FloorMaker* f = floors[i].Get();
    if (!f) continue;
    engine::Ref<FloorController> self(this);
    auto move = engine::tweens::LocalMove(&f->object(), Home(i) + Offset(i) * 10, 0.5f);
    move.SetEase(ease).SetDelay(0.2f * k).OnComplete([self, i] {
      if (self && i >= 1 && self->floors[i - 1]) self->floors[i - 1]->SetWhite();
    });
  }
}
