// SDL surfaces to pixel buffers.
#include "engine/sdl/SdlSurface.h"

#include <SDL.h>

namespace engine::sdl {

std::optional<render::PixelBuffer> TakePixels(SDL_Surface* surface) {
  if (!surface) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return std::nullopt;
  render::PixelBuffer px{rgba->w, rgba->h, {}};
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  // Rows are copied one by one: the surface's pitch may pad them.
  SDL_LockSurface(rgba);
  for (int y = 0; y < px.height; ++y)
    SDL_memcpy(&px.rgba[static_cast<size_t>(y) * px.width * 4],
               static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
               static_cast<size_t>(px.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return px;
}

}  // namespace engine::sdl
