// The tween phase hook and the pending-work source of one world.
#include "engine/tween/WorldTweens.h"

#include "engine/core/World.h"

namespace engine {

WorldTweens::WorldTweens(World& world) : previousDefault_(TweenManager::Default()) {
  // Shakes draw from a generator seeded by the world's, so a seeded world shakes the same way
  // every run.
  manager_.SetSeed(world.random().NextUInt());
  TweenManager::SetDefault(&manager_);
  World* w = &world;
  phaseHook_ = world.AddFrameHook(FramePhase::Tweens, [this, w] {
    manager_.Update(w->time().deltaTime, w->time().unscaledDeltaTime);
  });
  pendingWork_ = world.AddPendingWorkSource([this] { return manager_.HasPendingFinite(); });
}

WorldTweens::~WorldTweens() {
  phaseHook_.Remove();
  pendingWork_.Remove();
  if (TweenManager::Default() == &manager_) TweenManager::SetDefault(previousDefault_);
}

}  // namespace engine
