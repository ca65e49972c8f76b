#include "client/RegisterClient.h"

#include "client/Client.h"
#include "client/NativeBackPress.h"
#include "engine/template/ComponentRegistry.h"

void RegisterClient() {
  engine::RegisterComponent<GameClient::Client>();
  engine::RegisterComponent<GameClient::NativeBackPress>();
}
