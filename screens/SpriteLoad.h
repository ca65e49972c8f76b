// A sprite by logical path ("Atlas/SkinIcon#i_skin_2", "BgSkin/f_skin_1") from the current
// world's sprite store; none without a UI system or when the picture is missing.
#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"

namespace UI {

engine::ui::SpritePtr LoadSprite(std::string_view path);

}  // namespace UI
