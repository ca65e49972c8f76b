/*
 * Turns each SkinChange event into a ShowSkin call; the id in listener_ ties the registration to
 * the time between OnEnable and OnDisable.
 */
#include "screens/SkinControl.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/GameEvents.h"
#include "screens/SpriteLoad.h"

ENGINE_COMPONENT(UI::SkinControl, "SkinControl").field("image", &UI::SkinControl::image);

namespace UI {

void SkinControl::OnEnable() {
  engine::Ref<SkinControl> self(this);
  listener_ =
      EventManager::SkinChange.Register([self](const GameEvent&, const GameEventArgs& args) {
        SkinControl* c = self.Get();
        // The component may be gone when the event arrives, and an event without arguments is
        // ignored.
        if (!c || args.empty()) return;
        if (const auto* skin = std::any_cast<SkinInfo>(&args[0])) c->ShowSkin(skin->SkinId);
      });
}

void SkinControl::OnDisable() {
  if (listener_) EventManager::SkinChange.Remove(listener_);
  listener_ = 0;
}

void SkinControl::ShowSkin(int id) {
  shown_ = id;
  if (engine::ui::Image* img = image.Get()) {
    // A missing picture leaves the old one on screen, though shown_ already holds the new id.
    if (auto sprite = LoadSprite("BgSkin/f_skin_" + std::to_string(id))) img->SetSprite(sprite);
  }
}

}  // namespace UI
