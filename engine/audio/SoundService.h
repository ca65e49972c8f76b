// The game's sound service: effects and music by logical path ("Audio/click"), with an effect
// volume, a music volume and music pause/resume. It resolves paths through a resolver the
// resources layer provides and plays through an AudioBackend. Missing sounds are logged once
// and skipped. An effect volume of 0 plays no effects; music at volume 0 keeps running
// silently, so switching it back on continues where it is.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

class SoundService {
 public:
  // Logical path → file path, or none when there is no such sound.
  using Resolver = std::function<std::optional<std::string>(std::string_view)>;

  SoundService(AudioBackend& backend, Resolver resolver);

  // Plays an effect once over whatever plays; `volumeScale` multiplies the effect volume.
  bool PlayOneShot(std::string_view clip, float volumeScale = 1);
  // Starts `clip` as the music (looping by default), replacing the current one. Asking for
  // the clip that already plays (not paused) leaves it running.
  bool PlayMusic(std::string_view clip, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  // Volumes from 0 to 1 (clamped). The music volume applies to the running track at once.
  void SetEffectVolume(float v);
  void SetMusicVolume(float v);
  float EffectVolume() const { return effectVolume_; }
  float MusicVolume() const { return musicVolume_; }

  const std::string& CurrentMusic() const { return music_; }
  bool IsMusicPlaying() const { return !music_.empty() && !paused_; }
  bool IsMusicPaused() const { return !music_.empty() && paused_; }

 private:
  std::optional<std::string> Resolve(std::string_view clip);

  AudioBackend& backend_;
  Resolver resolver_;
  float effectVolume_ = 1;
  float musicVolume_ = 1;
  std::string music_;
  bool paused_ = false;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine::audio
