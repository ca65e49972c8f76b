// Writes a sprite sheet and its index, "<base>.png" and "<base>.atlas.json", side by side:
//   {"texture": "<base>.png", "sprites": [{"name": "...", "rect": [x, y, w, h]}, ...]}
// A sprite drawn for nine-slice stretching also carries "border": [left, top, right, bottom],
// the pixels at each side that must not stretch.
// "rect" is in sheet pixels from the top-left corner and the sprites keep the order given,
// which the game relies on. Where each picture goes is the caller's layout, not decided here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/artkit/Image.h"

namespace artkit {

struct PlacedSprite {
  std::string name;
  const Image* picture = nullptr;  // drawn at (x, y); its size is the sprite's rect size
  int x = 0, y = 0;
  std::array<int, 4> border{};  // left, top, right, bottom; all 0: none written
};

// Draws the sprites onto a transparent `width` x `height` sheet and writes both files into
// `dir`; false, with a message naming the file in `error`, when one cannot be written.
bool WriteAtlas(const std::string& dir, const std::string& base, int width, int height,
                const std::vector<PlacedSprite>& sprites, std::string& error);

}  // namespace artkit
