// The sound device as the sound service drives it: one-shot effects over each other and one
// music track that loops. Files are given as resolved file paths. The SDL backend plays them;
// CapturingAudioBackend records the calls for tests.
#pragma once

#include <string>

namespace engine::audio {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Plays a whole effect once at `volume` (0..1). False when the file can't be played.
  virtual bool PlayEffect(const std::string& file, float volume) = 0;
  // Replaces the music with `file`, repeated forever when `loop`.
  virtual bool PlayMusic(const std::string& file, float volume, bool loop) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // Stops every effect still sounding.
  virtual void StopEffects() = 0;
};

}  // namespace engine::audio
