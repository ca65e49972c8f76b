/*
 * Numbers the events and forwards their calls to one shared bus, if there is one. A listener
 * offered before UseBus gets id 0 and is not kept for later.
 */
#include "game/GameEvents.h"

namespace UI {

namespace {
// Both are constant-initialised, so they are ready before a static event's constructor runs,
// whichever file it stands in; the first event built gets id 1.
int gNextId = 0;
GameEventBus* gBus = nullptr;
}  // namespace

GameEvent::GameEvent(std::string name) : id_(++gNextId), name_(std::move(name)) {}

int GameEvent::Register(GameEventListener listener) const {
  return gBus ? gBus->Register(*this, std::move(listener)) : 0;
}
void GameEvent::Remove(int listenerId) const {
  if (gBus) gBus->Remove(*this, listenerId);
}
void GameEvent::RemoveAll() const {
  if (gBus) gBus->RemoveAll(*this);
}
void GameEvent::Trigger(const GameEventArgs& args) const {
  if (gBus) gBus->Trigger(*this, args);
}
void GameEvent::UseBus(GameEventBus* bus) {
  // The bus is borrowed: it must outlive its use here or be unplugged with a null pointer.
  gBus = bus;
}
GameEventBus* GameEvent::Bus() {
  return gBus;
}

const GameEvent EventManager::SkinChange{"SkinChange"};
const GameEvent EventManager::SceneChange{"SceneChange"};
const GameEvent EventManager::AddCell{"AddCell"};
const GameEvent EventManager::AddPigMoney{"AddPigMoney"};
const GameEvent EventManager::ResetPigMoney{"ResetPigMoney"};
const GameEvent EventManager::Revive{"Revive"};
const GameEvent EventManager::CanSpin{"CanSpin"};
const GameEvent EventManager::SquareClick{"SquareClick"};
const GameEvent EventManager::RefreshSkinOrTheme{"RefreshSkinOrTheme"};
const GameEvent EventManager::MainBoardShow{"MainBoardShow"};

}  // namespace UI
