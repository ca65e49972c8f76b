/*
 * Checks on each Update, on Android only, whether Escape was released, and passes one "quit" per
 * release to NativeModule, or nothing while no host or bridge exists.
 */
#include "client/NativeBackPress.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(GameClient::NativeBackPress, "NativeBackPress");

namespace GameClient {

void NativeBackPress::Update() {
  if (!engine::Platform::Of(world()).IsAndroid()) return;
  if (!engine::input::Input::GetKeyUp(engine::input::KeyCode::Escape)) return;
  if (Client* host = Client::Ins(); host && host->Native) host->Native->Quit();
}

}  // namespace GameClient
