// Pixel work for the UI art. Shapes are supersampled rather than rasterised analytically:
// the pictures are small and rendered once, so simple beats fast here.
#include "tools/uiart/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace uiart {
namespace {

constexpr int kSamples = 4;

// Rounds to the nearest integer before clamping, so 127.5 becomes 128 and a sum that drifts past
// 255 stays at 255 instead of wrapping round.
std::uint8_t ToByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

// Each cast keeps only the low byte of its shift, so 0xFFC83D gives r 255, g 200, b 61, and bits
// above the lower 24 are dropped.
Rgba FromHex(std::uint32_t rgb, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), alpha};
}

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

void Picture::Blend(int x, int y, double r, double g, double b, double a) {
  // r, g, b are premultiplied by a (0..1); "source over" onto straight alpha.
  Rgba& d = At(x, y);
  const double da = d.a / 255.0;
  const double oa = a + da * (1 - a);
  // Both layers are fully transparent here, and the divisions below would be by zero.
  if (oa <= 0) {
    d = {};
    return;
  }
  // The stored colour is straight, so it needs its own weight, while r, g and b already carry
  // theirs. White at half coverage (r = a = 0.5) over opaque black: oa = 1, keep = 0.5, red =
  // 127.5, stored as 128.
  const double keep = da * (1 - a);
  d.r = ToByte((r * 255 + d.r * keep) / oa);
  d.g = ToByte((g * 255 + d.g * keep) / oa);
  d.b = ToByte((b * 255 + d.b * keep) / oa);
  d.a = ToByte(oa * 255);
}

void Picture::Paint(const Shape& shape) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const auto c = shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
          if (!c) continue;
          const double ca = c->a / 255.0;
          r += c->r / 255.0 * ca, g += c->g / 255.0 * ca, b += c->b / 255.0 * ca, a += ca;
        }
      constexpr double n = kSamples * kSamples;
      // n counts the missed samples too, which turns misses into partial alpha: 8 opaque hits of
      // 16 blend with a = 0.5.
      if (a > 0) Blend(x, y, r / n, g / n, b / n, a / n);
    }
}

void Picture::Draw(const Picture& src, int x, int y) {
  for (int sy = 0; sy < src.height_; ++sy)
    for (int sx = 0; sx < src.width_; ++sx) {
      const int dx = x + sx, dy = y + sy;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      const Rgba& s = src.At(sx, sy);
      if (s.a == 0) continue;
      const double a = s.a / 255.0;
      Blend(dx, dy, s.r / 255.0 * a, s.g / 255.0 * a, s.b / 255.0 * a, a);
    }
}

Picture Picture::CroppedToAlpha() const {
  // The bounds start inverted, so the first visible pixel sets all four; x1 still at -1 after the
  // scan means none was found.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (At(x, y).a > 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return Picture();
  Picture out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.At(x, y) = At(x0 + x, y0 + y);
  return out;
}

Picture Picture::Resized(int width, int height) const {
  Picture out(width, height);
  const double fx = static_cast<double>(width_) / width, fy = static_cast<double>(height_) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double sx0 = x * fx, sx1 = (x + 1) * fx, sy0 = y * fy, sy1 = (y + 1) * fy;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      // Walks the source pixels under the output pixel, w being the overlap with each. Shrinking 3
      // columns to 2 gives fx = 1.5, so output column 0 takes source column 0 with weight 1 and
      // column 1 with 0.5. The min keeps rounding from carrying the walk past the last source
      // pixel.
      for (int sy = static_cast<int>(sy0); sy < std::min<double>(sy1, height_); ++sy)
        for (int sx = static_cast<int>(sx0); sx < std::min<double>(sx1, width_); ++sx) {
          const double w = (std::min<double>(sx + 1, sx1) - std::max<double>(sx, sx0)) *
                           (std::min<double>(sy + 1, sy1) - std::max<double>(sy, sy0));
          const Rgba& p = At(sx, sy);
          const double pa = p.a * w;
          r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa, area += w;
        }
      // Colour is divided by the summed alpha, so transparent pixels do not tint the edges, but
      // alpha by the area. With a = 0 the pixel keeps its transparent default.
      if (a > 0) out.At(x, y) = {ToByte(r / a), ToByte(g / a), ToByte(b / a), ToByte(a / area)};
    }
  return out;
}

bool Picture::SavePng(const std::string& path, std::string& error) const {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  SDL_LockSurface(surface);
  for (int y = 0; y < height_; ++y) {
    // SDL may pad rows, so each row start comes from pitch rather than 4 * width_.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = At(x, y);
      row[4 * x] = p.r, row[4 * x + 1] = p.g, row[4 * x + 2] = p.b, row[4 * x + 3] = p.a;
    }
  }
  SDL_UnlockSurface(surface);
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace uiart
