// A silent audio backend that keeps nothing: used when there is no sound device.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

class NullAudioBackend : public AudioBackend {
 public:
  bool PlayEffect(const std::string&, float) override { return true; }
  bool PlayMusic(const std::string&, float, bool) override { return true; }
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void StopEffects() override {}
};

}  // namespace engine::audio
