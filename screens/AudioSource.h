// A sound source on an object: plays its clip (a sound path, "Audio/bgm") or one-shot effects
// at its own volume through the World's sound output (SoundOutput.h). A looping source is the
// music: there is one music track, so the looping source that played last owns it, and its
// volume is the music volume (at 0 the track keeps running silently). A source that does not
// loop plays effects over each other, each at the source's volume.
// With playOnAwake the clip starts when the source is first started and each time it is
// enabled again; a looping source that is disabled stops its music.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace UI {

class AudioSource : public engine::Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  // Clamped to 0..1; a looping source that owns the music changes it at once.
  void SetVolume(float v);

  // Looping: restarts the music with `clip`. Otherwise: `clip` once, as an effect.
  void Play();
  // `path` once, as an effect, at the source's volume (nothing when the volume is 0).
  void PlayOneShot(std::string_view path);
  void Stop();
  void Pause();
  void UnPause();
  // A looping source whose music runs (paused music does not count).
  bool isPlaying() const;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool OwnsMusic() const;

  float volume_ = 1;
  bool started_ = false;
  bool ownsMusic_ = false;
};

}  // namespace UI
