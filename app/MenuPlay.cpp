/*
 * Brackets a menu session on one World: construction points the sound output at the given service
 * and starts from reset services, while destruction saves those services before resetting them,
 * then clears the pool and detaches the sound.
 */
#include "app/MenuPlay.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "foundation/common/Tools.h"
#include "game/Services.h"
#include "screens/SoundOutput.h"

namespace app {

MenuPlay::MenuPlay(engine::World& world, engine::audio::SoundService* sound)
    : world_(world), tweens_(world) {
  UI::SoundOutput::Use(world, sound);
  UI::Services::Reset();
}

MenuPlay::~MenuPlay() {
  UI::Services::SaveServices();
  UI::Services::Reset();
  Tools::ClearPool();
  UI::SoundOutput::Use(world_, nullptr);
}

void MenuPlay::LogSummary() const {
  UI::CommonService& c = UI::Services::Common();
  engine::LogInfo("[App] player at level " + std::to_string(c.Level()) + ", " +
                  std::to_string(c.TotalStar()) + " stars, " +
                  std::to_string(c.GetItemAmount(ItemType::Coin)) + " coins");
}

}  // namespace app
