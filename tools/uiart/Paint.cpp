// Shapes are supersampled rather than rasterised analytically: the pictures are small and
// rendered once, so simple beats fast here.
#include "tools/uiart/Paint.h"

namespace uiart {
namespace {

using artkit::Rgba;
using artkit::ToByte;

constexpr int kSamples = 4;

// r, g, b are premultiplied by a (0..1); "source over" onto straight alpha.
void Blend(Rgba& d, double r, double g, double b, double a) {
  const double da = d.a / 255.0;
  const double oa = a + da * (1 - a);
  if (oa <= 0) {
    d = {};
    return;
  }
  const double keep = da * (1 - a);
  d.r = ToByte((r * 255 + d.r * keep) / oa);
  d.g = ToByte((g * 255 + d.g * keep) / oa);
  d.b = ToByte((b * 255 + d.b * keep) / oa);
  d.a = ToByte(oa * 255);
}

}  // namespace

void Paint(artkit::Image& picture, const Shape& shape) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const auto c = shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
          if (!c) continue;
          const double ca = c->a / 255.0;
          r += c->r / 255.0 * ca, g += c->g / 255.0 * ca, b += c->b / 255.0 * ca, a += ca;
        }
      constexpr double n = kSamples * kSamples;
      if (a > 0) Blend(picture.At(x, y), r / n, g / n, b / n, a / n);
    }
}

}  // namespace uiart
