/*
 * Brings the scene up in order: the camera in Awake, then language, screen services and client
 * host in Start, and the board's level in Ready. Ready is reached directly when the host is
 * already initialised, from its Init callback when this root created it, or from Update when it is
 * still starting elsewhere.
 */
#include "minigame/NumberTestRoot.h"

#include "client/Client.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/Services.h"
#include "minigame/Board.h"
#include "screens/ScreenServices.h"

ENGINE_COMPONENT(Game::NumberTestRoot, "Game.NumberTestRoot")
    .base<UI::ModMenu>()
    .field("level", &Game::NumberTestRoot::level)
    .field("board", &Game::NumberTestRoot::board);

namespace Game {

void NumberTestRoot::Awake() {
  UI::ModMenu::Awake();
  engine::ui::Canvas* canvas = GetComponent<engine::ui::Canvas>();
  if (canvas && !canvas->worldCamera)
    if (engine::Camera* camera = world().mainCamera())
      canvas->worldCamera = engine::Ref<engine::Camera>(camera);
}

void NumberTestRoot::Start() {
  InitLanguage();
  UI::ScreenServices::Install();
  GameClient::Client* host = GameClient::Client::Ins();
  if (!host) {
    engine::Ref<NumberTestRoot> self(this);
    // The root may be destroyed before the host finishes, so the callback checks its reference
    // first.
    GameClient::Client::Create()->Init([self] {
      if (NumberTestRoot* root = self.Get()) root->Ready();
    });
  } else if (host->Inited()) {
    Ready();
  } else {
    // Someone else started the host: wait for it rather than starting its modules twice.
    waitingForHost_ = true;
  }
}

void NumberTestRoot::Update() {
  if (!waitingForHost_) return;
  GameClient::Client* host = GameClient::Client::Ins();
  if (!host || !host->Inited()) return;
  // Cleared before Ready, so polling cannot start the level twice.
  waitingForHost_ = false;
  Ready();
}

void NumberTestRoot::Ready() {
  UI::Services::LoadServices();
  started_ = true;
  // A missing board counts as a failure too.
  failed_ = !board || !board->Init(level);
}

}  // namespace Game
