// Emoji rendering: SDL2_ttf draws the glyph in colour, we crop it to what is visible and
// scale it down by area averaging (sharper than the renderer's own scaling at this size).
#include "tools/artkit/EmojiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace artkit {
namespace {

// The size at which SDL2_ttf renders this font's colour bitmaps.
constexpr int kFontSize = 109;

}  // namespace

EmojiFont::~EmojiFont() {
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

bool EmojiFont::Open(const std::string& fontPath, std::string& error) {
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      error = TTF_GetError();
      return false;
    }
    ttfStarted_ = true;
  }
  font_ = TTF_OpenFont(fontPath.c_str(), kFontSize);
  if (!font_) {
    error = "cannot open " + fontPath + ": " + TTF_GetError();
    return false;
  }
  return true;
}

Image EmojiFont::Render(std::string_view utf8, int size, std::string& error) const {
  const std::string text(utf8);
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyph) {
    error = TTF_GetError();
    return Image();
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyph);
  if (!rgba) {
    error = SDL_GetError();
    return Image();
  }
  Image raw(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      raw.At(x, y) = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);

  const Image visible = raw.CroppedToAlpha();
  if (visible.Width() == 0) {
    error = "the font draws nothing for this emoji";
    return Image();
  }
  // A missing glyph comes out as a plain box in the text colour: refuse it.
  bool coloured = false;
  for (const Rgba& p : visible.Pixels())
    coloured = coloured || (p.a > 0 && (p.r != p.g || p.g != p.b));
  if (!coloured) {
    error = "the font has no colour picture for this emoji";
    return Image();
  }
  const double scale = static_cast<double>(size) / std::max(visible.Width(), visible.Height());
  const int w = std::max(1, static_cast<int>(std::lround(visible.Width() * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(visible.Height() * scale)));
  Image out(size, size);
  out.Draw(visible.Resized(w, h, resize_), (size - w) / 2, (size - h) / 2);
  return out;
}

}  // namespace artkit
