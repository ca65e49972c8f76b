// Pictures the test page draws, made by code so the executable needs no art files yet:
// rounded panels, tiles, buttons, gradients and simple symbols, anti-aliased, RGBA.
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/PixelOps.h"

namespace app {

using engine::render::Color;
using engine::render::PixelBuffer;

PixelBuffer RoundedRect(int w, int h, float radius, Color color);
PixelBuffer VerticalGradient(int w, int h, Color top, Color bottom);
// A tile: cream face with a darker side showing `depth` pixels below it and a symbol
// (0 circle, 1 diamond, 2 heart-ish pair of circles, 3 square) in `ink`.
PixelBuffer Tile(int w, int h, int depth, int symbol, Color ink);
// A button face of `face` colour with a bottom edge of `edge` colour `depth` pixels high.
PixelBuffer ButtonFace(int w, int h, float radius, int depth, Color face, Color edge);

}  // namespace app
