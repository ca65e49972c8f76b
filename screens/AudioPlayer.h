// A sound player: the sound source of its object with a volume that doubles as an on/off
// switch and is kept in the engine's plain settings store under `saveKey`. The music player
// and the effect player of the audio manager are two of these, each with its own key.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UI {

class AudioSource;

class AudioPlayer : public engine::Component {
 public:
  std::string saveKey = "Vol";
  float defaultVol = 1.0f;  // the volume when switched on

  // The sound source of its object, its volume set from the store the first time it is had.
  AudioSource* Source();

  // Plays the sound at `path`; nothing when it is missing or the player is switched off.
  void Play(std::string_view path);

  float Vol();
  void SetVol(float v);  // stored under saveKey
  bool EnableState();    // on exactly when Vol equals defaultVol
  void SetEnableState(bool on);

  void Awake() override;

 private:
  engine::Ref<AudioSource> source_;
};

}  // namespace UI
