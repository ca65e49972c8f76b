// A sound switch button: flips the music player (or, with isVoice, the effect player) on and
// off, showing `open` while the player is on and `close` while it is off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UI {

class AudioPlayer;

class MusicBtn : public engine::Component {
 public:
  engine::Ref<engine::Object> open;
  engine::Ref<engine::Object> close;
  bool isVoice = false;

  void OnClick();
  void OnEnable() override;

 private:
  void ShowLook();

  engine::Ref<AudioPlayer> _player;
};

}  // namespace UI
