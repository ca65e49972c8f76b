// A picture and how many tiles on the board still carry it: one entry of the shuffle's deal.
#pragma once

#include "engine/ui/Sprite.h"

struct SpriteNum {
  engine::ui::SpritePtr sprite;
  int num = 0;
};
