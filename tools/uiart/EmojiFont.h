// Renders colour emoji through SDL2_ttf into square pictures: the visible part, centred and
// scaled by area averaging to the size asked for. Owns the TTF library and the font.
#pragma once

#include <string>
#include <string_view>

#include "tools/uiart/Picture.h"

typedef struct _TTF_Font TTF_Font;

namespace uiart {

class EmojiFont {
 public:
  EmojiFont() = default;
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // False, with `error`, when the font cannot be opened.
  bool Open(const std::string& fontPath, std::string& error);
  // A `size` x `size` picture of the emoji; an empty picture (with `error`) when the font has
  // no colour picture for it.
  Picture Render(std::string_view utf8, int size, std::string& error) const;

 private:
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
};

}  // namespace uiart
