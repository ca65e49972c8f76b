// Frame-by-frame animation over `sprites`, shown on the sprite renderer and/or the UI image
// of the same object: `duration` seconds a frame, a pause of `coldTime` after each loop, once
// or looping. A frame duration that is not above 0 is refused (logged), the animation stays
// still rather than dividing by zero.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"

namespace UI {

class SpriteFrameAnim : public engine::Component {
 public:
  std::vector<engine::ui::SpritePtr> sprites;
  float duration = 0.1f;
  float coldTime = 0;
  bool isLoop = true;
  bool playOnLoad = true;
  bool setNativeSize = false;
  bool playOnEnable = false;
  float _coldTime = 0;
  float _playedTime = 0;
  bool _isPlaying = false;
  int _lastIndex = -1;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  // Plays once or looping from the first frame; nothing when playOnLoad is set or there are
  // no frames.
  void PlayOnce();
  void PlayLoop();

 private:
  bool CanPlay();
  void Play(bool loop);
  void ShowFrame(int index);
  engine::Ref<engine::ui::SpriteRenderer> renderer_;
  engine::Ref<engine::ui::Image> image_;
  bool refusedLogged_ = false;
};

}  // namespace UI
