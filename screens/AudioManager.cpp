/*
 * Connects the two players to the rest of the game: static PlaySfx calls and the game core's
 * SoundEffects both end in PlayEffect. The manager plugs itself in on Awake and must unplug before
 * it goes, as SoundEffects keeps a plain pointer to it.
 */
#include "screens/AudioManager.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AudioPlayer.h"
#include "screens/AudioSource.h"

ENGINE_COMPONENT(UI::AudioManager, "AudioManager")
    .field("musicPlayer", &UI::AudioManager::musicPlayer)
    .field("sfxPlayer", &UI::AudioManager::sfxPlayer)
    .method("PauseMusic", &UI::AudioManager::PauseMusic)
    .method("UnPauseMusic", &UI::AudioManager::UnPauseMusic);

namespace UI {

AudioManager::~AudioManager() {
  Unplug();
}

void AudioManager::Awake() {
  Singleton<AudioManager>::Awake();
  SoundEffects::SetPlayer(this);
}

void AudioManager::OnDestroy() {
  Unplug();
  Singleton<AudioManager>::OnDestroy();
}

void AudioManager::Unplug() {
  // Clears the slot only if it still holds this manager, so a later player stays plugged in and a
  // second call from the destructor does nothing.
  if (SoundEffects::CurrentPlayer() == this) SoundEffects::SetPlayer(nullptr);
}

void AudioManager::PauseMusic() {
  if (AudioPlayer* p = musicPlayer.Get())
    if (AudioSource* s = p->Source()) s->Pause();
}

void AudioManager::UnPauseMusic() {
  if (AudioPlayer* p = musicPlayer.Get())
    if (AudioSource* s = p->Source()) s->UnPause();
}

void AudioManager::PlayMusic(int) {}

void AudioManager::PlaySfx(std::string_view path) {
  if (AudioManager* m = Ins()) m->PlayEffect(path);
}

void AudioManager::PlayEffect(std::string_view path) {
  if (AudioPlayer* p = sfxPlayer.Get()) p->Play(path);
}

}  // namespace UI
