/*
 * Registers the clip path as a template field and hands its current value to AudioManager on each
 * click.
 */
#include "screens/AutoAudioBtn.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AudioManager.h"

ENGINE_COMPONENT(UI::AutoAudioBtn, "AutoAudioBtn")
    .field("audioClipPath", &UI::AutoAudioBtn::audioClipPath);

namespace UI {

void AutoAudioBtn::OnPointerClick(engine::ui::PointerEventData&) {
  AudioManager::PlaySfx(audioClipPath);
}

}  // namespace UI
