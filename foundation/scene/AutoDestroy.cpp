// Delayed self-destruction in game or real time.
#include "foundation/scene/AutoDestroy.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

// Starts a coroutine that waits out the delay and then destroys the object.
void AutoDestroy::Start() {
  (void)StartTask(DestroyLater());
}

engine::Task AutoDestroy::DestroyLater() {
  // Tested once, before the wait, so a later change of the flag does not switch clocks.
  if (ignoreTimeScale)
    co_await engine::WaitRealSeconds(delay);
  else
    co_await engine::WaitSeconds(delay);
  // Comes last because this component belongs to the object being destroyed.
  world().Destroy(&object());
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::AutoDestroy, "AutoDestroy")
    .field("delay", &TeskUtility::AutoDestroy::delay)
    .field("ignoreTimeScale", &TeskUtility::AutoDestroy::ignoreTimeScale);
