#include "client/RegisterClient.h"

#include "backend/RegisterBackend.h"
#include "client/Client.h"
#include "client/NativeBackPress.h"
#include "engine/template/ComponentRegistry.h"
#include "game/RegisterGame.h"

void RegisterClient() {
  // What this module's types and templates use from the modules below it first.
  RegisterGame();
  RegisterBackend();

  engine::RegisterComponent<GameClient::Client>();
  engine::RegisterComponent<GameClient::NativeBackPress>();
}
