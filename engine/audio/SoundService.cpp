// Sound by logical path over an audio backend.
#include "engine/audio/SoundService.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine::audio {
namespace {
float Clamp01(float v) {
  // std::clamp would let NaN through, because comparisons with it are false; NaN and both
  // infinities become 0 instead, which means silence.
  return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
}  // namespace

SoundService::SoundService(AudioBackend& backend, Resolver resolver)
    : backend_(backend), resolver_(std::move(resolver)) {}

std::optional<std::string> SoundService::Resolve(std::string_view clip) {
  std::optional<std::string> file = resolver_ ? resolver_(clip) : std::nullopt;
  // insert reports true only for a name not seen before, which limits the warning to one per clip.
  // The resolver is still asked on each request.
  if (!file && reportedMissing_.insert(std::string(clip)).second)
    LogWarning("[Audio] no sound \"" + std::string(clip) + "\"");
  return file;
}

bool SoundService::PlayOneShot(std::string_view clip, float volumeScale) {
  // The scale is clamped before multiplying, so it can only lower the volume: effect volume 0.5
  // with scale 3 gives 0.5, with scale 0.5 it gives 0.25.
  float v = Clamp01(effectVolume_ * Clamp01(volumeScale));
  if (v <= 0 || clip.empty()) return false;
  auto file = Resolve(clip);
  if (!file) return false;
  return backend_.PlayEffect(*file, v);
}

bool SoundService::PlayMusic(std::string_view clip, bool loop) {
  if (clip.empty()) return false;
  // A paused clip doesn't stop here: asking for it again starts it anew through the backend, while
  // ResumeMusic continues it.
  if (clip == music_ && !paused_) return true;
  auto file = Resolve(clip);
  if (!file) return false;
  if (!backend_.PlayMusic(*file, musicVolume_, loop)) {
    LogWarning("[Audio] cannot play music \"" + std::string(clip) + "\"");
    return false;
  }
  // Recorded only after the backend accepted the file, so a failed request leaves the former
  // track's name and pause state as they were.
  music_ = std::string(clip);
  paused_ = false;
  return true;
}

void SoundService::PauseMusic() {
  if (music_.empty() || paused_) return;
  backend_.PauseMusic();
  paused_ = true;
}

void SoundService::ResumeMusic() {
  if (music_.empty() || !paused_) return;
  backend_.ResumeMusic();
  paused_ = false;
}

void SoundService::StopMusic() {
  if (music_.empty()) return;
  backend_.StopMusic();
  music_.clear();
  paused_ = false;
}

void SoundService::SetEffectVolume(float v) {
  effectVolume_ = Clamp01(v);
  // PlayOneShot refuses new effects at volume 0; this also silences those already sounding.
  if (effectVolume_ <= 0) backend_.StopEffects();
}

void SoundService::SetMusicVolume(float v) {
  musicVolume_ = Clamp01(v);
  backend_.SetMusicVolume(musicVolume_);
}

}  // namespace engine::audio
