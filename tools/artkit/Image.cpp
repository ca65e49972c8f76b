// Picture operations shared by the art tools. Everything is plain arithmetic on the pixel
// array, so the same inputs give the same bytes on every run.
#include "tools/artkit/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace artkit {
namespace {

// One axis of the area-averaging resize: weights of each source index for each target index.
struct Span {
  int first;
  std::vector<double> weights;
};

// Target index i covers the source stretch from i * scale to (i + 1) * scale, and each weight is
// the overlapped length divided by scale, so the weights of one span add up to 1. Shrinking 5 to 2
// gives scale 2.5: target 0 takes indexes 0, 1, 2 with 0.4, 0.4, 0.2 and target 1 takes 2, 3, 4
// with 0.2, 0.4, 0.4.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double lo = i * scale, hi = (i + 1) * scale;
    Span& s = spans[static_cast<std::size_t>(i)];
    s.first = static_cast<int>(std::floor(lo));
    // The bound on `from` matters when rounding puts the last hi slightly past the source: without
    // it an index beyond the picture would get a weight.
    for (int j = s.first; j < from && j < hi; ++j) {
      const double w = std::min<double>(j + 1, hi) - std::max<double>(j, lo);
      s.weights.push_back(w / scale);
    }
  }
  return spans;
}

}  // namespace

// The clamp has to come before the cast, which would wrap 256 round to 0.
std::uint8_t ToByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Takes 0xRRGGBB: 0x336699 gives 0x33, 0x66, 0x99. The casts drop the higher bits, so a top byte
// in `rgb` is ignored and alpha comes only from its own parameter.
Rgba FromHex(std::uint32_t rgb, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), alpha};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Image Image::CroppedToAlpha() const {
  // The box starts inside out, so the first visible pixel sets all four sides; x1 still at -1
  // afterwards means no pixel was visible.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (At(x, y).a > 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return Image();
  // Both corners are inclusive, hence the + 1: a single visible pixel gives a 1 x 1 picture.
  Image out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.At(x - x0, y - y0) = At(x, y);
  return out;
}

Image Image::Resized(int width, int height, AreaResize how) const {
  return how == AreaResize::kSeparable ? ResizedSeparable(width, height)
                                       : ResizedSinglePass(width, height);
}

Image Image::ResizedSeparable(int width, int height) const {
  // Premultiplied sums, so transparent pixels don't bleed their colour into the edges.
  struct Sum {
    double r = 0, g = 0, b = 0, a = 0;
  };
  const std::vector<Span> xs = Spans(width_, width), ys = Spans(height_, height);
  // Holds the picture after the horizontal pass, already at the target width but still at the
  // source height. It stays in doubles so that rounding to bytes happens once, at the end.
  std::vector<Sum> rows(static_cast<std::size_t>(width * height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width; ++x) {
      Sum s;
      const Span& span = xs[static_cast<std::size_t>(x)];
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        const Rgba& p = At(span.first + static_cast<int>(k), y);
        // Colour is weighted by alpha as a 0..1 fraction, while s.a keeps the 0..255 scale; the
        // division by s.a below relies on this.
        const double w = span.weights[k] * p.a / 255.0;
        s.r += w * p.r, s.g += w * p.g, s.b += w * p.b, s.a += span.weights[k] * p.a;
      }
      rows[static_cast<std::size_t>(y * width + x)] = s;
    }
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Sum s;
      const Span& span = ys[static_cast<std::size_t>(y)];
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        const Sum& p =
            rows[static_cast<std::size_t>((span.first + static_cast<int>(k)) * width + x)];
        // The row sums already carry their alpha, so multiplying by it again here would darken
        // soft edges.
        const double w = span.weights[k];
        s.r += w * p.r, s.g += w * p.g, s.b += w * p.b, s.a += w * p.a;
      }
      Rgba& o = out.At(x, y);
      o.a = ToByte(s.a);
      if (s.a > 0) {
        // Turns the premultiplied sums back into straight colour. An opaque pixel with red 200
        // averaged equally with a transparent one gives r = 100 and a = 127.5, so un = 2 and red
        // is 200 again, at alpha 128.
        const double un = 255.0 / s.a;
        o.r = ToByte(s.r * un), o.g = ToByte(s.g * un), o.b = ToByte(s.b * un);
      }
    }
  return out;
}

Image Image::ResizedSinglePass(int width, int height) const {
  Image out(width, height);
  const double fx = static_cast<double>(width_) / width, fy = static_cast<double>(height_) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double sx0 = x * fx, sx1 = (x + 1) * fx, sy0 = y * fy, sy1 = (y + 1) * fy;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int sy = static_cast<int>(sy0); sy < std::min<double>(sy1, height_); ++sy)
        for (int sx = static_cast<int>(sx0); sx < std::min<double>(sx1, width_); ++sx) {
          // The part of source pixel (sx, sy) lying inside the target's rectangle, as overlap
          // width times overlap height.
          const double w = (std::min<double>(sx + 1, sx1) - std::max<double>(sx, sx0)) *
                           (std::min<double>(sy + 1, sy1) - std::max<double>(sy, sy0));
          const Rgba& p = At(sx, sy);
          const double pa = p.a * w;
          r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa, area += w;
        }
      // Colour is divided by the summed alpha and alpha by the covered area, so transparent pixels
      // lower the alpha without tinting the colour. When a is 0 the pixel keeps the transparent
      // black it was created with.
      if (a > 0) out.At(x, y) = {ToByte(r / a), ToByte(g / a), ToByte(b / a), ToByte(a / area)};
    }
  return out;
}

void Image::Draw(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.Height(); ++sy)
    for (int sx = 0; sx < src.Width(); ++sx) {
      const int dx = x + sx, dy = y + sy;
      // Parts of `src` outside this picture are clipped, so x and y may be negative.
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      const Rgba& s = src.At(sx, sy);
      Rgba& d = At(dx, dy);
      const double sa = s.a / 255.0, da = d.a / 255.0;
      // Source-over blending with straight alpha. A channel of 200 at alpha 51 (0.2) over an
      // opaque 100 gives oa = 1 and 200 * 0.2 + 100 * 0.8 = 120.
      const double oa = sa + da * (1 - sa);
      // Both pixels are fully transparent here, and mix would divide by zero.
      if (oa <= 0) {
        d = {};
        continue;
      }
      auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
        return ToByte((sc * sa + dc * da * (1 - sa)) / oa);
      };
      d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), ToByte(oa * 255)};
    }
}

// With `opaque` the alpha is dropped, not blended: a transparent pixel is written with whatever
// colour it stores.
bool Image::SavePng(const std::string& path, std::string& error, bool opaque) const {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, opaque ? 24 : 32,
                                     opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  SDL_LockSurface(surface);
  for (int y = 0; y < height_; ++y) {
    // Rows are found through pitch because SDL may pad them beyond width times bytes per pixel.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = At(x, y);
      if (opaque) {
        row[3 * x] = p.r, row[3 * x + 1] = p.g, row[3 * x + 2] = p.b;
      } else {
        row[4 * x] = p.r, row[4 * x + 1] = p.g, row[4 * x + 2] = p.b, row[4 * x + 3] = p.a;
      }
    }
  }
  SDL_UnlockSurface(surface);
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  // The message is copied before the surface is freed, and the surface is freed whether or not the
  // save worked.
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace artkit
