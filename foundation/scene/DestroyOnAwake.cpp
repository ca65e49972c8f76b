// Immediate self-destruction on creation.
#include "foundation/scene/DestroyOnAwake.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

// Asks the World to destroy the object this component sits on, whatever else the object carries.
void DestroyOnAwake::Awake() {
  world().Destroy(&object());
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::DestroyOnAwake, "DestroyOnAwake");
