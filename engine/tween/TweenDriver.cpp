// The automatic tween driver.
#include "engine/tween/TweenDriver.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Awake builds the tween world for this component and OnDestroy drops it, while DefaultOrAuto
// prefers an installed default and otherwise makes a new object carrying a driver.
void TweenDriver::Awake() {
  tweens_ = std::make_unique<WorldTweens>(world());
}

void TweenDriver::OnDestroy() {
  tweens_.reset();
}

TweenManager* TweenDriver::DefaultOrAuto() {
  if (TweenManager* m = TweenManager::Default()) return m;
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  Object* o = world->CreateObject("Tweens[auto]");
  world->KeepAcrossLoads(o);
  auto* driver = o->AddComponent<TweenDriver>();
  LogDebug("[Tween] made Tweens[auto] for the current world");
  // Null when no driver came back or it holds no WorldTweens.
  return driver ? driver->manager() : nullptr;
}

}  // namespace engine
