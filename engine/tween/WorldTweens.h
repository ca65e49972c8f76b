// Puts a TweenManager into a World's frame: its tween phase moves the tweens by the frame's
// game and real time, and running finite tweens count as pending work for RunUntilIdle.
// While alive it is the default manager that the shortcut functions use. Whoever owns the
// World (the executable, the test harness) owns one of these beside it.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class World;

class WorldTweens {
 public:
  explicit WorldTweens(World& world);
  ~WorldTweens();
  WorldTweens(const WorldTweens&) = delete;
  WorldTweens& operator=(const WorldTweens&) = delete;

  TweenManager& manager() { return manager_; }

 private:
  TweenManager manager_;
  TweenManager* previousDefault_;
  Subscription phaseHook_;
  Subscription pendingWork_;
};

}  // namespace engine
