#include "screens/RegisterScreens.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"
#include "screens/AudioSource.h"
#include "screens/AutoAudioBtn.h"
#include "screens/MusicBtn.h"
#include "screens/PlaySfxOnEnable.h"

void RegisterScreens() {
  engine::RegisterComponent<UI::AudioManager>();
  engine::RegisterComponent<UI::AudioPlayer>();
  engine::RegisterComponent<UI::AudioSource>();
  engine::RegisterComponent<UI::AutoAudioBtn>();
  engine::RegisterComponent<UI::MusicBtn>();
  engine::RegisterComponent<UI::PlaySfxOnEnable>();
}
