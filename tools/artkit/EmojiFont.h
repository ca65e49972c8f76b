// Renders one colour emoji through SDL2_ttf and fits it into a square picture, centred, with
// its visible part scaled to the size asked for. Owns the TTF library and the font.
#pragma once

#include <string>
#include <string_view>

#include "tools/artkit/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace artkit {

class EmojiFont {
 public:
  // `resize` is how pictures are scaled down from the font's size.
  explicit EmojiFont(AreaResize resize) : resize_(resize) {}
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // Opens the font at the size its colour bitmaps render at; false with `error` when not.
  bool Open(const std::string& fontPath, std::string& error);

  // A `size` x `size` picture of the emoji; an empty image (with `error`) when the font has
  // no picture for it.
  Image Render(std::string_view utf8, int size, std::string& error) const;

 private:
  AreaResize resize_;
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
};

}  // namespace artkit
