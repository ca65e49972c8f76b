// The tween facility's own persistent object: when a shortcut needs a tween manager and none
// is installed, one is made on a new object "Tweens[auto]" kept across scene loads in the
// current World (the same way the game's managers make their own objects on first use). It
// lives, and drives the world's tween phase, until that object or its World is destroyed.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/WorldTweens.h"

namespace engine {

class TweenDriver : public Component {
 public:
  TweenDriver() = default;
  void Awake() override;
  void OnDestroy() override;
  TweenManager* manager() { return tweens_ ? &tweens_->manager() : nullptr; }

  // The default manager, else the one of a driver made now in World::Current(); none when
  // there is no World either.
  static TweenManager* DefaultOrAuto();

 private:
  std::unique_ptr<WorldTweens> tweens_;
};

}  // namespace engine
