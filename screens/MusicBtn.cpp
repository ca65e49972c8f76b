/*
 * Ties a button to one audio player and mirrors that player's state in two icons. The button keeps
 * no on/off flag of its own: it asks the player each time and redraws after a click.
 */
#include "screens/MusicBtn.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"

ENGINE_COMPONENT(UI::MusicBtn, "MusicBtn")
    .field("open", &UI::MusicBtn::open)
    .field("close", &UI::MusicBtn::close)
    .field("isVoice", &UI::MusicBtn::isVoice)
    .method("OnClick", &UI::MusicBtn::OnClick);

namespace UI {

void MusicBtn::OnEnable() {
  AudioManager* m = AudioManager::Ins();
  // Repeated on each enable, so the icons also catch up with a change made elsewhere. Without an
  // AudioManager, clicks do nothing and the icons stay as they were.
  _player = m ? (isVoice ? m->sfxPlayer : m->musicPlayer) : nullptr;
  ShowLook();
}

void MusicBtn::OnClick() {
  AudioPlayer* p = _player.Get();
  if (!p) return;
  p->SetEnableState(!p->EnableState());
  ShowLook();
}

void MusicBtn::ShowLook() {
  AudioPlayer* p = _player.Get();
  if (!p) return;
  const bool on = p->EnableState();
  if (engine::Object* o = open.Get()) o->SetActive(on);
  if (engine::Object* o = close.Get()) o->SetActive(!on);
}

}  // namespace UI
