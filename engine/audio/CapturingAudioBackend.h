// A silent audio backend that records what it was asked to play, for tests: the loopback
// sink. Files listed as missing fail like unreadable files would.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

struct AudioCall {
  enum class Kind { Effect, Music, Pause, Resume, Stop, MusicVolume, StopEffects };
  Kind kind;
  std::string file;
  float volume = 0;
  bool loop = false;
};

class CapturingAudioBackend : public AudioBackend {
 public:
  bool PlayEffect(const std::string& file, float volume) override;
  bool PlayMusic(const std::string& file, float volume, bool loop) override;
  void PauseMusic() override { calls_.push_back({AudioCall::Kind::Pause, {}, 0, false}); }
  void ResumeMusic() override { calls_.push_back({AudioCall::Kind::Resume, {}, 0, false}); }
  void StopMusic() override { calls_.push_back({AudioCall::Kind::Stop, {}, 0, false}); }
  void SetMusicVolume(float v) override {
    calls_.push_back({AudioCall::Kind::MusicVolume, {}, v, false});
  }
  void StopEffects() override { calls_.push_back({AudioCall::Kind::StopEffects, {}, 0, false}); }

  void MarkUnplayable(const std::string& file) { unplayable_.insert(file); }
  const std::vector<AudioCall>& Calls() const { return calls_; }
  // Files of the effects played, in order.
  std::vector<std::string> Effects() const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<AudioCall> calls_;
  std::set<std::string> unplayable_;
};

}  // namespace engine::audio
