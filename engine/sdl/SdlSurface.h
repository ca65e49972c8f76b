// SDL surfaces to pixel buffers, shared by image loading and text rendering.
#pragma once

#include <optional>

#include "engine/render/PixelOps.h"

struct SDL_Surface;

namespace engine::sdl {

// The pixels of `surface` as tightly packed RGBA; takes ownership of (and frees) the surface.
// None when `surface` is null or cannot be converted.
std::optional<render::PixelBuffer> TakePixels(SDL_Surface* surface);

}  // namespace engine::sdl
