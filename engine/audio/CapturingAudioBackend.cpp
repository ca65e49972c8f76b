// The recording sound sink.
#include "engine/audio/CapturingAudioBackend.h"

namespace engine::audio {

bool CapturingAudioBackend::PlayEffect(const std::string& file, float volume) {
  // A refused file is not recorded, so a play listed in Calls() is one that was accepted.
  if (unplayable_.count(file)) return false;
  calls_.push_back({AudioCall::Kind::Effect, file, volume, false});
  return true;
}

bool CapturingAudioBackend::PlayMusic(const std::string& file, float volume, bool loop) {
  if (unplayable_.count(file)) return false;
  calls_.push_back({AudioCall::Kind::Music, file, volume, loop});
  return true;
}

// Filters the common call log, so Clear empties this result too; an effect played twice is listed
// twice.
std::vector<std::string> CapturingAudioBackend::Effects() const {
  std::vector<std::string> out;
  for (const AudioCall& c : calls_)
    if (c.kind == AudioCall::Kind::Effect) out.push_back(c.file);
  return out;
}

}  // namespace engine::audio
