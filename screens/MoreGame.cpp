/*
 * Hides the button at start and decides once, after the delay, whether to show it; a configuration
 * change after that does not alter it.
 */
#include "screens/MoreGame.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(MoreGame, "MoreGame")
    .field("go", &MoreGame::go)
    .method("OnMoreGameBtnClick", &MoreGame::OnMoreGameBtnClick);

void MoreGame::Start() {
  if (go) go->SetActive(false);
  StartTask(ShowLater());
}

engine::Task MoreGame::ShowLater() {
  co_await engine::WaitSeconds(kDelay);
  GameClient::Client* host = GameClient::Client::Ins();
  // A missing host or configuration counts as unsupported, so the button stays hidden.
  if (go) go->SetActive(host && host->Config && host->Config->SupportMoreGame);
}

void MoreGame::OnMoreGameBtnClick() {
  if (GameClient::Client* host = GameClient::Client::Ins(); host && host->Native)
    host->Native->MoreGame();
  engine::LogInfo("moreGame");
}
