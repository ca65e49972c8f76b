/*
 * Asks the current world's UI system for the sprite, giving null when either the world or that
 * system is absent.
 */
#include "screens/SpriteLoad.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace UI {

engine::ui::SpritePtr LoadSprite(std::string_view path) {
  engine::World* world = engine::World::Current();
  engine::ui::UISystem* ui = world ? engine::ui::UISystem::Of(*world) : nullptr;
  return ui ? ui->sprites().Load(path) : nullptr;
}

}  // namespace UI
