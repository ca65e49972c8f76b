/*
 * Paints a shape by asking a yes/no test about points, so a shape is just a function of x and y in
 * pixels, with y growing downwards. Fill does the sampling and blending. The inside tests keep no
 * state, so callers can combine them in their own lambdas. LoadPng works apart from these and
 * turns a file into RGBA pixels.
 */
#include "tools/metaart/Draw.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace metaart {

void Fill(artkit::Image& picture, const std::function<bool(double, double)>& inside,
          artkit::Rgba colour) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
      if (hits == 0) continue;
      // With 8 of 16 hits, an opaque colour on an empty pixel gives a = 0.5 and out = 0.5;
      // dividing by out keeps the colour itself from darkening.
      const double a = colour.a / 255.0 * hits / 16.0;
      artkit::Rgba& d = picture.At(x, y);
      const double da = d.a / 255.0, out = a + da * (1 - a);
      auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return out <= 0 ? std::uint8_t{0} : artkit::ToByte((s * a + t * da * (1 - a)) / out);
      };
      d = {mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b), artkit::ToByte(out * 255)};
    }
  }
}

artkit::Image LoadPng(const std::string& path, std::string& error) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) {
    error = path + ": " + IMG_GetError();
    return {};
  }
  // RGBA32 puts the bytes in memory as r, g, b, a on every platform, which the copy below relies
  // on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) {
    error = path + ": " + SDL_GetError();
    return {};
  }
  artkit::Image out(s->w, s->h);
  const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Rows are pitch bytes apart, which can be more than w * 4.
      const std::uint8_t* p = bytes + y * s->pitch + x * 4;
      out.At(x, y) = {p[0], p[1], p[2], p[3]};
    }
  SDL_FreeSurface(s);
  return out;
}

bool InRoundedRect(double x, double y, double left, double top, double w, double h, double r) {
  if (x < left || y < top || x > left + w || y > top + h) return false;
  // Needs r to be at most half of w and h, as std::clamp wants ordered bounds. On a 200 x 300 card
  // with r 24, (2, 2) clamps to (24, 24), and 968 > 576 puts it outside.
  const double cx = std::clamp(x, left + r, left + w - r), cy = std::clamp(y, top + r, top + h - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InDisc(double x, double y, double cx, double cy, double r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InPolygon(double x, double y, const double* xy, int points) {
  bool in = false;
  for (int i = 0, j = points - 1; i < points; j = i++) {
    const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    // The first test holds only when yi and yj differ, so the division never meets a zero divisor.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

}  // namespace metaart
