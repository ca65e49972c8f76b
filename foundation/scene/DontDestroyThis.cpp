// Keeping the object across scene loads.
#include "foundation/scene/DontDestroyThis.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace Game {

void DontDestroyThis::Awake() {
  world().KeepAcrossLoads(&object());
}

}  // namespace Game

ENGINE_COMPONENT(Game::DontDestroyThis, "DontDestroyThis");
