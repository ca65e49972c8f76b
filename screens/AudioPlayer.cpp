/*
 * Ties a sound source to a stored volume. The methods reach the source through Source, which
 * applies the saved volume when it first finds it, so no sound is played here at an unset level.
 */
#include "screens/AudioPlayer.h"

#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/AudioSource.h"

ENGINE_COMPONENT(UI::AudioPlayer, "AudioPlayer")
    .field("saveKey", &UI::AudioPlayer::saveKey)
    .field("defaultVol", &UI::AudioPlayer::defaultVol);

namespace UI {

void AudioPlayer::Awake() {
  Source();
}

AudioSource* AudioPlayer::Source() {
  if (AudioSource* s = source_.Get()) return s;
  // Looked up again while missing: a template may list the source after the player.
  AudioSource* s = GetComponent<AudioSource>();
  if (!s) return nullptr;
  source_ = s;
  s->SetVolume(engine::EngineIo::Of(world()).settings().GetFloat(saveKey, defaultVol));
  return s;
}

void AudioPlayer::Play(std::string_view path) {
  AudioSource* s = Source();
  // Checked before the clip changes, so a switched-off looping player keeps its current track.
  if (!s || path.empty() || s->volume() <= 0) return;
  if (s->loop) {
    s->clip = std::string(path);
    s->Play();
  } else {
    s->PlayOneShot(path);
  }
}

float AudioPlayer::Vol() {
  AudioSource* s = Source();
  return s ? s->volume() : 0.f;
}

void AudioPlayer::SetVol(float v) {
  if (AudioSource* s = Source()) {
    s->SetVolume(v);
    // Takes back the volume the source accepted, so a request for 1.5 is stored as 1.
    v = s->volume();
  }
  engine::EngineIo::Of(world()).settings().SetFloat(saveKey, v);
}

bool AudioPlayer::EnableState() {
  // Exact comparison: with a default of 1, a volume of 0.5 reads as off. The default must lie
  // within 0 to 1, or the source's clamping would keep the two from matching.
  return Vol() == defaultVol;
}

void AudioPlayer::SetEnableState(bool on) {
  SetVol(on ? defaultVol : 0.f);
}

}  // namespace UI
