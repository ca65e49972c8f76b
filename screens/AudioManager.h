// The single audio manager: the music player and the effect player of the game. While it
// exists its effect player also takes the game core's effects (SoundEffects), so the sound
// switch silences every effect of the game.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/common/Singleton.h"
#include "game/SoundEffects.h"

namespace UI {

class AudioPlayer;

class AudioManager : public Singleton<AudioManager>, public SoundEffects::Player {
 public:
  engine::Ref<AudioPlayer> musicPlayer;
  engine::Ref<AudioPlayer> sfxPlayer;

  ~AudioManager() override;

  // Around full-screen ads: pause and resume the music player's source.
  void PauseMusic();
  void UnPauseMusic();
  // Kept for callers that name a track: the music is the scene's, so this does nothing.
  void PlayMusic(int index);

  // The effect player of the audio manager plays `path`; nothing without a manager.
  static void PlaySfx(std::string_view path);

  void PlayEffect(std::string_view path) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unplug();
};

}  // namespace UI
