#include "screens/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundService.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/SoundOutput.h"

ENGINE_COMPONENT(UI::AudioSource, "AudioSource")
    .field("clip", &UI::AudioSource::clip)
    .field("loop", &UI::AudioSource::loop)
    .field("playOnAwake", &UI::AudioSource::playOnAwake)
    .method("Play", &UI::AudioSource::Play)
    .method("Stop", &UI::AudioSource::Stop);

namespace UI {

void AudioSource::SetVolume(float v) {
  volume_ = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
  if (!OwnsMusic()) return;
  if (auto* out = SoundOutput::Of(world())) out->SetMusicVolume(volume_);
}

void AudioSource::Play() {
  auto* out = SoundOutput::Of(world());
  if (!out || clip.empty()) return;
  if (!loop) {
    out->PlayOneShot(clip, volume_);
    return;
  }
  // The service keeps a track that is asked for again running; a source restarts it.
  out->StopMusic();
  out->SetMusicVolume(volume_);
  ownsMusic_ = out->PlayMusic(clip, true);
}

void AudioSource::PlayOneShot(std::string_view path) {
  if (volume_ <= 0) return;
  if (auto* out = SoundOutput::Of(world())) out->PlayOneShot(path, volume_);
}

void AudioSource::Stop() {
  if (!OwnsMusic()) return;
  SoundOutput::Of(world())->StopMusic();
  ownsMusic_ = false;
}

void AudioSource::Pause() {
  if (OwnsMusic()) SoundOutput::Of(world())->PauseMusic();
}

void AudioSource::UnPause() {
  if (OwnsMusic()) SoundOutput::Of(world())->ResumeMusic();
}

bool AudioSource::isPlaying() const {
  return OwnsMusic() && SoundOutput::Of(world())->IsMusicPlaying();
}

bool AudioSource::OwnsMusic() const {
  if (!ownsMusic_) return false;
  auto* out = SoundOutput::Of(world());
  return out && out->CurrentMusic() == clip;
}

// Playing waits for Start on the first enable, so that the components created beside the
// source (the player that sets its stored volume) have run their Awake first.
void AudioSource::OnEnable() {
  if (playOnAwake && started_) Play();
}

void AudioSource::Start() {
  started_ = true;
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (loop) Stop();
}

}  // namespace UI
