// Sound through SDL2_mixer: effects on free channels, one music track. Opening fails softly
// (no sound device): Open returns none and the caller uses a silent backend.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class SdlAudio : public audio::AudioBackend {
 public:
  // `dummyDriver`: use SDL's silent audio driver (headless runs and tests).
  static std::unique_ptr<SdlAudio> Open(bool dummyDriver);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool PlayEffect(const std::string& file, float volume) override;
  bool PlayMusic(const std::string& file, float volume, bool loop) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void StopEffects() override;

 private:
  SdlAudio() = default;
  Mix_Chunk* Chunk(const std::string& file);

  std::map<std::string, Mix_Chunk*> chunks_;  // null: failed to load (not retried)
  Mix_Music* music_ = nullptr;
};

}  // namespace engine::sdl
