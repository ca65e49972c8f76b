/*
 * Hands the configured sound path to AudioManager whenever the component is enabled, and skips an
 * empty path.
 */
#include "screens/PlaySfxOnEnable.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AudioManager.h"

ENGINE_COMPONENT(UI::PlaySfxOnEnable, "PlaySfxOnEnable").field("clip", &UI::PlaySfxOnEnable::clip);

namespace UI {

void PlaySfxOnEnable::OnEnable() {
  if (!clip.empty()) AudioManager::PlaySfx(clip);
}

}  // namespace UI
