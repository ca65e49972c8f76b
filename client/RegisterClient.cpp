#include "client/RegisterClient.h"

#include <string>
#include <typeinfo>

#include "client/Client.h"
#include "client/NativeBackPress.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"

namespace {

// Each type registers itself beside its definition; this checks that every one of the
// module's types is known, so a type missing from the build is reported at start-up.
template <typename T>
void RegisterComponent(const char* name) {
  if (!engine::ComponentRegistry::Instance().Find(typeid(T)))
    engine::LogError(std::string("[Client] component type ") + name + " is not registered");
}

}  // namespace

void RegisterClient() {
  RegisterComponent<GameClient::Client>("Client");
  RegisterComponent<GameClient::NativeBackPress>("NativeBackPress");
}
